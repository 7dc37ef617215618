#pragma once

#include <string_view>
#include <utility>

#include "platform/container/inject.h"
#include "platform/device/device.h"
#include "platform/http/web_transport.h"
#include "platform/sdk/store.h"
#include "platform/settings.h"

namespace tessary::framework {

/// A priority (4, 8 or 16) combined with the flags Error, DownloadComplete and GoToStore.
enum class UpdateType {
    None = 0,
    Error = 2,
    NoUpdateAvailable = 4,
    MinimumUpdateAvailable = 8,
    TargetUpdateAvailable = 16,
    DownloadComplete = 32,
    GoToStore = 64,
};

constexpr UpdateType operator|(UpdateType a, UpdateType b) {
    return UpdateType{std::to_underlying(a) | std::to_underlying(b)};
}

struct UpdateResponse {
    UpdateType Type = UpdateType::None;
    AppUpdateError ErrorCode = AppUpdateError::NoError;

    bool Has(UpdateType flags) const { return (Type | flags) == Type; }
    bool operator==(const UpdateResponse&) const = default;
};

/// The published version codes: below the minimum an update is mandatory, below the target it is offered.
struct VersionCodes {
    int Minimum = 0;
    int Target = 0;

    /// One or two lines of numbers, in any order. Throws FormatException for anything else.
    static VersionCodes Parse(std::string_view file);

    UpdateType GetPriority(int currentVersionCode) const;
    /// No update unless the store's version is high enough to settle the matter.
    UpdateType GetPriority(int availableVersionCode, int currentVersionCode) const;
};

/// One check: reads the version file, asks the store and starts the update that is due. It shows no screen.
class AppUpdateController {
public:
    Task<UpdateResponse> AppUpdateCheck(CancellationToken token);

private:
    Task<VersionCodes> GetVersionCodePreferencesForProject(CancellationToken token);
    Task<UpdateResponse> AskStore(VersionCodes codes, CancellationToken token);
    Task<UpdateResponse> TryUpdate(AppUpdateInfo info, UpdateType priority, CancellationToken token);
    Task<UpdateResponse> TryImmediateUpdate(AppUpdateInfo info, UpdateType priority, CancellationToken token);
    Task<UpdateResponse> TryFlexibleUpdate(AppUpdateInfo info, UpdateType priority, CancellationToken token);
    bool SeemsToBeInstalledThroughGooglePlay() const;

    Inject<IDevice> device;
    Inject<IStoreUpdates> store;
    Inject<IWebTransport> web;
    Inject<Settings> settings;
};

}  // namespace tessary::framework
