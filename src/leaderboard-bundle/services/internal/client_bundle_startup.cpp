/*
 * Starts the background work of the service: it listens for revoked Apple sign-in credentials and
 * asks the user and leaderboard servers for their versions. Both checks run detached, so start-up
 * waits for neither, and their results go to the log alone.
 */
#include "leaderboard-bundle/services/internal/bundle_log.h"
#include "leaderboard-bundle/services/internal/client_bundle_service.h"

namespace tessary::leaderboard_bundle {
namespace {

// The lowest version accepted from each server. A server that reports 1.9.0 gets an error line,
// while 2.0.0 or 2.1.0 passes without a word.
constexpr auto UserTargetVersion = "2.0.0";
constexpr auto LeaderboardTargetVersion = "2.0.0";

/// A server that is too old or out of reach only leaves a line in the log.
Task<> CheckServerVersion(std::string serverName, std::string targetVersion,
                          Task<backend::GetServerStatusResponse> status) {
    // The strings are taken by value because this coroutine can outlive the call that started it,
    // and a reference would then dangle.
    constexpr auto Check = "CheckServerVersion";
    try {
        // Awaited inside the try, so that a failed request ends in the log line below and not in a
        // detached task.
        const auto version = (co_await status).Version;
        if (!version) throw std::runtime_error("The server gave no version.");
        if (*version < backend::Version::Parse(targetVersion)) {
            LogError(Format("[{0}] Server {1} version ERROR (targetVersion={2}, serverVersion={3})", Check, serverName,
                            targetVersion, *version));
        }
    } catch (const std::exception& error) {
        // The end of the scene too, which cancels a check still under way.
        LogError(Format("[{0}] Exception while checking server {1} version: {2}", Check, serverName, error.what()));
    }
}

}  // namespace

void ClientBundleService::InitializeController() {
    if (appleSignInCredentialsRevokedStream) {
        // The handler captures this, so the subscription is tied to Disposable and must not
        // outlive the service.
        appleSignInCredentialsRevokedStream
            ->Subscribe([this](const AppleSignInCredentialsRevokedSignal& signal) {
                HandleAppleSignInCredentialsRevoked(signal);
            })
            .AddTo(Disposable);
    }
    CheckServerStatus();
}

void ClientBundleService::CheckServerStatus() {
    const std::string gameId = (*getGameIdFunc)();
    CheckServerVersion("User", UserTargetVersion, userService->GetServerStatusAsync(gameId, Token())).Forget();
    CheckServerVersion("Leaderboard", LeaderboardTargetVersion,
                       leaderboardService->GetServerStatusAsync(gameId, Token()))
        .Forget();
}

}  // namespace tessary::leaderboard_bundle
