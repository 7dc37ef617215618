#pragma once

#include <vector>

#include "platform/sdk/desktop_reporting.h"
#include "platform/sdk/store.h"

// Stand-ins that send nothing anywhere. DesktopDeviceInstaller binds each as itself too, for tests.
namespace tessary {

/// Answers a frame later with what its fields say.
class DesktopStore final : public IStoreUpdates, public IStoreReview {
public:
    Task<AppUpdateQuery> GetAppUpdateInfo(CancellationToken token) override;
    Task<AppUpdateError> StartUpdate(AppUpdateMode mode, CancellationToken token) override;
    Task<ReviewErrorCode> RequestReviewFlow(CancellationToken token) override;
    Task<ReviewErrorCode> LaunchReviewFlow(CancellationToken token) override;

    AppUpdateQuery Query{AppUpdateInfo{}};
    AppUpdateError UpdateResult = AppUpdateError::NoError;
    ReviewErrorCode ReviewRequestResult = ReviewErrorCode::NoError;
    ReviewErrorCode ReviewLaunchResult = ReviewErrorCode::NoError;

    std::vector<AppUpdateMode> StartedUpdates;
    int LaunchedReviews = 0;
};

}  // namespace tessary
