#include "platform/sdk/desktop_sdks.h"

#include "platform/tasks/waits.h"
#include "platform/text/strings.h"

namespace tessary {

Task<AppUpdateQuery> DesktopStore::GetAppUpdateInfo(CancellationToken token) {
    co_await NextFrame(token);
    co_return Query;
}

Task<AppUpdateError> DesktopStore::StartUpdate(AppUpdateMode mode, CancellationToken token) {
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

void RecentLines::Add(std::string line) {
    constexpr size_t capacity = 500;
    if (size() == capacity) pop_front();
    push_back(std::move(line));
}

std::string DesktopAppMonitoring::DeviceId() const { return ToUpper(device->UniqueIdentifier()); }

}  // namespace tessary
