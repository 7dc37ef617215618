/*
 * Describes in-app updates and reviews as two separate services. Each call hands back a task whose
 * result carries the outcome as a code, so callers must inspect it. An update is queried first,
 * and the answer tells which modes may be started.
 */
#pragma once

#include <optional>

#include "platform/tasks/task.h"

namespace tessary {

enum class AppUpdateError {
    NoError = 0,
    // Not a failure by its name, yet unequal to NoError, so a test against NoError alone misses
    // it.
    NoErrorPartiallyAllowed = 1,
    ErrorUnknown = 2,
    ErrorApiNotAvailable = 3,
    ErrorInvalidRequest = 4,
    ErrorUpdateUnavailable = 5,
    ErrorUpdateNotAllowed = 6,
    ErrorDownloadNotPresent = 7,
    ErrorUpdateInProgress = 8,
    ErrorInternalError = 9,
    ErrorUserCanceled = 10,
    ErrorUpdateFailed = 11,
    ErrorStoreNotFound = 12,
    ErrorAppNotOwned = 13,
};

enum class UpdateAvailability {
    Unknown = 0,
    UpdateNotAvailable = 1,
    UpdateAvailable = 2,
    DeveloperTriggeredUpdateInProgress = 3
};
enum class AppUpdateMode { Flexible, Immediate };

struct AppUpdateInfo {
    UpdateAvailability Availability = UpdateAvailability::UpdateNotAvailable;
    int AvailableVersionCode = 0;
    // Both modes are allowed by default although no update is available, so read Availability
    // first.
    bool IsImmediateAllowed = true;
    bool IsFlexibleAllowed = true;
};

struct AppUpdateQuery {
    /// Absent when the query failed.
    std::optional<AppUpdateInfo> Info;
    // A default query has no Info but still says NoError, so whoever reports a failure must set
    // this too.
    AppUpdateError Error = AppUpdateError::NoError;
};

/// The store's in-app update service.
class IStoreUpdates {
public:
    virtual ~IStoreUpdates() = default;
    virtual Task<AppUpdateQuery> GetAppUpdateInfo(CancellationToken token) = 0;
    virtual Task<AppUpdateError> StartUpdate(AppUpdateMode mode, CancellationToken token) = 0;
};

enum class ReviewErrorCode { NoError, ErrorRequestingFlow, ErrorLaunchingFlow, StoreNotFound };

/// The store's in-app review service. A flow is requested, then launched.
class IStoreReview {
public:
    virtual ~IStoreReview() = default;
    virtual Task<ReviewErrorCode> RequestReviewFlow(CancellationToken token) = 0;
    virtual Task<ReviewErrorCode> LaunchReviewFlow(CancellationToken token) = 0;
};

}  // namespace tessary
