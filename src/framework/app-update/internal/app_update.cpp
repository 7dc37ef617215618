/*
 * Decides whether the installed app must or may be updated, and starts the update through the
 * store. `AppUpdateCheck` compares the installed version code with the published ones, and only
 * when an update is due does it look at the installer and ask the store. `AskStore` waits while
 * the store is busy, sorts out its errors and hands over to `TryUpdate`, which chooses the
 * immediate or the flexible mode. The outcome is an `UpdateResponse` that joins a priority with
 * flags.
 */
#include "framework/app-update/internal/app_update.h"

#include <algorithm>

#include "platform/enum_name.h"
#include "platform/log.h"
#include "platform/tasks/waits.h"
#include "platform/text/format.h"

namespace tessary::framework {
namespace {

using enum UpdateType;
using enum AppUpdateError;

constexpr double VersionFileTimeout = 20;
constexpr double StoreBusyDelay = 10;

int ParseVersionCode(const std::string& line) {
    const std::optional<int> code = TryParseInt(line);
    if (!code) throw FormatException("A line of the version file is not a number");
    return *code;
}

// Without info the store does not count as busy, so a failed query ends the polling in `AskStore`.
bool IsBusy(const AppUpdateQuery& query) {
    if (!query.Info) return false;
    return query.Info->Availability == UpdateAvailability::DeveloperTriggeredUpdateInProgress ||
           (query.Info->Availability == UpdateAvailability::UpdateAvailable &&
            (query.Error == ErrorDownloadNotPresent || query.Error == ErrorUpdateInProgress));
}

}  // namespace

VersionCodes VersionCodes::Parse(std::string_view file) {
    const std::vector<std::string> lines = Split(file, '\n');
    const int first = ParseVersionCode(lines[0]);
    // A blank second line, as a trailing line break leaves it, counts as absent. A lone 120 gives
    // {0, 120}: the update is offered but not mandatory.
    if (lines.size() < 2 || Trim(lines[1]).empty()) return {0, first};
    const int second = ParseVersionCode(lines[1]);
    // 120 and 100 give {100, 120} in either order. Further lines are ignored.
    return {std::min(first, second), std::max(first, second)};
}

// With {100, 120}, version 120 needs nothing, 110 is offered the target and 99 must update. The
// default {0, 0} asks nothing of a version code from 0 up.
UpdateType VersionCodes::GetPriority(int currentVersionCode) const {
    if (currentVersionCode >= Target) return NoUpdateAvailable;
    return currentVersionCode < Minimum ? MinimumUpdateAvailable : TargetUpdateAvailable;
}

// With {100, 120}, a store version of 110 is enough for an installed 90, which only has to reach
// the minimum. For an installed 110 a store version of 115 is too low, so nothing is offered.
UpdateType VersionCodes::GetPriority(int availableVersionCode, int currentVersionCode) const {
    const UpdateType priority = GetPriority(currentVersionCode);
    return availableVersionCode >= (priority == MinimumUpdateAvailable ? Minimum : Target) ? priority
                                                                                           : NoUpdateAvailable;
}

Task<UpdateResponse> AppUpdateController::AppUpdateCheck(CancellationToken token) {
    try {
        const VersionCodes codes = co_await GetVersionCodePreferencesForProject(token);
        const UpdateType priority = codes.GetPriority(device->VersionCode());
        if (priority == NoUpdateAvailable) co_return {NoUpdateAvailable};
        // For other installers no update is started here; the answer only points to the store.
        if (!SeemsToBeInstalledThroughGooglePlay()) co_return {priority | GoToStore};
        co_return co_await AskStore(codes, token);
    } catch (const OperationCanceled&) {
        // A cancellation carries no `Error` flag, so callers that test for the flag do not take it
        // for a failure.
        co_return {None, ErrorUnknown};
    } catch (const std::exception& error) {
        Log::Exception(error);
        co_return {Error, ErrorUnknown};
    }
}

Task<VersionCodes> AppUpdateController::GetVersionCodePreferencesForProject(CancellationToken token) {
    const std::string address = settings->Get(settings->IsProduction ? "update.version_url" : "update.dev_version_url");
    if (address.empty()) co_return {};
    try {
        const WebRequest request{.Url = Format(address, device->ApplicationIdentifier())};
        // Unscaled time keeps the timeout independent of the game's time scale.
        const WebResponse response = co_await web->SendWithin(request, VersionFileTimeout, TimeMode::Unscaled, token);
        if (!response.Error.empty()) throw std::runtime_error("The version file could not be read: " + response.Error);
        co_return VersionCodes::Parse(response.Body);
    } catch (const std::exception& error) {
        if (!settings->IsProduction && !token.IsCancellationRequested()) Log::Exception(error);
        // A version file that cannot be read or parsed counts as no update due, so it does not
        // keep the player from the game.
        co_return {};
    }
}

Task<UpdateResponse> AppUpdateController::AskStore(VersionCodes codes, CancellationToken token) {
    AppUpdateQuery query = co_await store->GetAppUpdateInfo(token);
    // The polling has no limit of its own; it ends when the store is no longer busy or the token
    // is cancelled.
    while (IsBusy(query)) {
        co_await Delay(StoreBusyDelay, token);
        query = co_await store->GetAppUpdateInfo(token);
    }

    const auto [info, error] = query;
    const int current = device->VersionCode();
    if (!info) Log::Error(EnumName(error));
    if (info && info->Availability == UpdateAvailability::Unknown) co_return {Error, error};
    if (info && info->Availability == UpdateAvailability::UpdateNotAvailable) co_return {NoUpdateAvailable, error};
    // These errors can come without info, so they are handled before the general case below, which
    // would drop `GoToStore`. The priority rests on the version file alone.
    if (error == ErrorStoreNotFound || error == ErrorAppNotOwned)
        co_return {codes.GetPriority(current) | GoToStore | Error, error};
    if (!info) co_return {Error, error};
    // An error that still came with info starts no update and is passed on without the `Error`
    // flag.
    if (error != NoError) co_return {None, error};
    co_return co_await TryUpdate(*info, codes.GetPriority(info->AvailableVersionCode, current), token);
}

// This is no coroutine: it hands on the task of the chosen method, and so wraps the plain answer
// in `FromResult`.
Task<UpdateResponse> AppUpdateController::TryUpdate(AppUpdateInfo info, UpdateType priority, CancellationToken token) {
    if (priority == MinimumUpdateAvailable) return TryImmediateUpdate(info, priority, token);
    if (priority == TargetUpdateAvailable) return TryFlexibleUpdate(info, priority, token);
    return FromResult(UpdateResponse{NoUpdateAvailable});
}

Task<UpdateResponse> AppUpdateController::TryImmediateUpdate(AppUpdateInfo info, UpdateType priority,
                                                             CancellationToken token) {
    // The fallback keeps the priority, so the response still tells that the update is mandatory.
    if (!info.IsImmediateAllowed) co_return co_await TryFlexibleUpdate(info, priority, token);
    const AppUpdateError error = co_await store->StartUpdate(AppUpdateMode::Immediate, token);
    // A mandatory update that the player cancels comes back as 8 | 2 = 10 with its error code,
    // which lets the caller ask again.
    co_return {error == NoError ? priority : priority | Error, error};
}

Task<UpdateResponse> AppUpdateController::TryFlexibleUpdate(AppUpdateInfo info, UpdateType priority,
                                                            CancellationToken token) {
    // Neither mode can be used for this update, and the error code tells this apart from a failed
    // start.
    if (!info.IsFlexibleAllowed) co_return {priority | Error, NoErrorPartiallyAllowed};
    const AppUpdateError error = co_await store->StartUpdate(AppUpdateMode::Flexible, token);
    co_return {priority | (error == NoError ? DownloadComplete : Error), error};
}

// An unknown installer is an empty optional, which equals none of these names and gives false.
bool AppUpdateController::SeemsToBeInstalledThroughGooglePlay() const {
    const std::optional<std::string> installer = device->InstallerPackageName();
    return installer == "com.android.vending" || installer == "com.google.android.feedback" ||
           installer == "com.google.android.packageinstaller";
}

}  // namespace tessary::framework
