/*
 * Reads the attribution settings, starts the SDK once and sends named events to it. A failure
 * anywhere in the start is logged and leaves the SDK marked as not started, while the initialized
 * event goes out in both cases so that start-up can continue.
 */
#include "analytics/attribution/internal/initialization_controller.h"

#include <array>
#include <stdexcept>

#include "platform/log.h"
#include "platform/text/strings.h"

namespace tessary::analytics {
namespace {

constexpr auto AppTokenKey = "attribution.app_token";
// The order is significant: each key fills the part of the secret with the same index.
constexpr std::array AppSecretKeys{"attribution.app_secret_id", "attribution.app_secret_long1",
                                   "attribution.app_secret_long2", "attribution.app_secret_long3",
                                   "attribution.app_secret_long4"};

}  // namespace

void AdjustInitializationController::InitializeController() {
    requests->First().Subscribe([this] { Start(); }).AddTo(Disposable);
}

void AdjustInitializationController::Start() {
    try {
        if (!sdk) throw std::runtime_error("The app has no attribution SDK");
        sdk->Start(ReadConfiguration());
        // Set after Start has returned, so an exception leaves it false, and before the event
        // below, because OnStarted checks it when the event arrives.
        isStarted = true;
    } catch (const std::exception& error) {
        Log::Error("[Adjust][Setup] {}", error.what());
    }
    Emit(framework::AdjustInitializedInfo{});
}

// The errors name the setting and never its value.
AttributionConfig AdjustInitializationController::ReadConfiguration() const {
    AttributionConfig config{.AppToken = settings->Get(AppTokenKey)};
    if (config.AppToken.empty()) throw std::runtime_error(fmt::format("The setting {} is missing", AppTokenKey));
    for (size_t i = 0; i < AppSecretKeys.size(); ++i) {
        const auto part = TryParseLong(settings->Get(AppSecretKeys[i]));
        // Tests whether a number was parsed and not what it is, so 0 is accepted.
        if (!part) throw std::runtime_error(fmt::format("The setting {} is not an integer", AppSecretKeys[i]));
        config.AppSecret[i] = *part;
    }
    return config;
}

Observable<> AdjustInitializationController::OnStarted() const {
    return Where([this] { return isStarted; }).AsUnit();
}

bool AdjustInitializationController::TrackEvent(const std::string& name) const {
    if (!isStarted) return false;
    // The name is a key into the configuration, and the token stored there is what the SDK
    // receives. False tells the caller that nothing was sent.
    if (!eventTokens->HasKey(name)) {
        Log::Error("[Adjust] The event {} has no token", name);
        return false;
    }
    sdk->TrackEvent(eventTokens->GetString(name));
    return true;
}

}  // namespace tessary::analytics
