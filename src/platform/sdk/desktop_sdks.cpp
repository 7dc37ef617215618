/*
 * Answers store calls from fields that are read after a one-frame wait, so a test can still change
 * the answer during that frame.
 */
#include "platform/sdk/desktop_sdks.h"

#include "platform/tasks/waits.h"

namespace tessary {

Task<AppUpdateQuery> DesktopStore::GetAppUpdateInfo(CancellationToken token) {
    co_await NextFrame(token);
    co_return Query;
}

Task<AppUpdateError> DesktopStore::StartUpdate(AppUpdateMode mode, CancellationToken token) {
    // Recorded before the wait, so a wait that is cut short still leaves the attempt on record.
    StartedUpdates.push_back(mode);
    co_await NextFrame(token);
    co_return UpdateResult;
}

Task<ReviewErrorCode> DesktopStore::RequestReviewFlow(CancellationToken token) {
    co_await NextFrame(token);
    co_return ReviewRequestResult;
}

Task<ReviewErrorCode> DesktopStore::LaunchReviewFlow(CancellationToken token) {
    ++LaunchedReviews;
    co_await NextFrame(token);
    co_return ReviewLaunchResult;
}

}  // namespace tessary
