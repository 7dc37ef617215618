/*
 * Feeds player and device facts to our own event client and to the tagging SDK. A start-up request
 * runs SetUp, which checks the SDK, sets the properties that stay fixed and emits the ready
 * signal. The two Follow methods subscribe at initialization, independently of that request, and
 * pass on changes for as long as the controller lives.
 */
#include "analytics/tags/internal/user_property_controller.h"

#include <algorithm>
#include <string>
#include <utility>

#include "framework/device/storage_helper.h"
#include "platform/enum_name.h"
#include "platform/log.h"

namespace tessary::analytics {

void CustomUserPropertyController::InitializeController() {
    requests->Subscribe([this] { SetUp(Token()).Forget(); }).AddTo(Disposable);
    // These do not wait for SetUp, so our own client gets its values even if the SDK turns out to
    // be unavailable.
    FollowThePlayer();
    FollowTheClient();
}

Task<> CustomUserPropertyController::SetUp(CancellationToken token) {
    const DependencyStatus status = co_await sdk->CheckAndFixDependencies(token);
    if (status == DependencyStatus::Available) {
        sdk->SetUserProperty("environment", "prod");
        sdk->SetUserProperty("embrace", monitoring->DeviceId());
        sdk->SetUserProperty("device_tavrin", device->Model());
        // The property is left out when the free space cannot be read, rather than sent as a zero
        // that would look like a full disk.
        if (const auto bytes = framework::StorageHelper::AvailableBytesInPersistentDataPath()) {
            sdk->SetUserProperty("device_available_bytes", std::to_string(*bytes));
        }
    } else {
        Log::Exception("Could not resolve all Firebase dependencies: {}", EnumName(status));
    }
    // Either way: start-up waits for this, and our own client needs no SDK.
    Emit(framework::FirebaseTagInitializedInfo{});
}

void CustomUserPropertyController::FollowThePlayer() {
    // The id is empty until the attribution SDK has delivered one, and an empty value must not be
    // reported as an id.
    attribution->AdjustAdid()
        .Where([](const std::string& adid) { return !adid.empty(); })
        .Subscribe([this](const std::string& adid) {
            eventLogger->SetAdid(adid);
            sdk->SetUserProperty("adjust_adid", adid);
        })
        .AddTo(Disposable);

    // Keeps the highest index among completed Classic levels. Completing 3, 7, 5 and 8 gives
    // maxima of 3, 7, 7 and 8, and DistinctUntilChanged lets 3, 7 and 8 through.
    completions->Select(&levels::EndGameResult::CompletedLevel)
        .Where([](const levels::LevelPtr& level) { return level->LevelType() == levels::LevelType::Classic; })
        .Scan(0, [](int highest, const levels::LevelPtr& level) { return std::max(highest, level->LevelIndex()); })
        .DistinctUntilChanged()
        .Subscribe([this](int highest) {
            eventLogger->SetDifficultyMax(highest);
            sdk->SetUserProperty("difficulty_max", std::to_string(highest));
        })
        .AddTo(Disposable);

    account
        ->Subscribe([this](const levels::UserAccount& user) {
            eventLogger->SetUserId(user.UserId);
            sdk->SetUserId(user.UserId);
        })
        .AddTo(Disposable);

    // Waits for a real assignment, so that a player without one is not counted in an experiment.
    experiment->Where(&levels::AssignedABTestId::isInitialized)
        .Subscribe([this](const levels::AssignedABTestId& assigned) {
            eventLogger->SetExperiment(assigned.Id());
            sdk->SetUserProperty("experiment", assigned.Id());
        })
        .AddTo(Disposable);
}

// Our client's health goes through the SDK, which still reports when the client cannot.
void CustomUserPropertyController::FollowTheClient() {
    // The client offers these values as plain getters, so they are polled; StartWith makes the
    // first check immediate.
    const Observable<> everySecond = Interval(1).StartWith({});
    // First ends this polling once an error has been seen: the property is set once and not taken
    // back.
    everySecond.Where([this] { return eventLogger->DiskErrorReported(); })
        .First()
        .Subscribe([this] { sdk->SetUserProperty("had_disk_error", "1"); })
        .AddTo(Disposable);

    // Compared as a pair, so a change in either index sends both, and a quiet second sends
    // nothing.
    everySecond.Select([this] { return std::pair(eventLogger->CurrentBatchIndex(), eventLogger->OldestBatchIndex()); })
        .DistinctUntilChanged()
        .Subscribe([this](const std::pair<uint64_t, uint64_t>& indexes) {
            sdk->SetUserProperty("current_batch_index", std::to_string(indexes.first));
            sdk->SetUserProperty("last_unsent_batch_index", std::to_string(indexes.second));
        })
        .AddTo(Disposable);
}

}  // namespace tessary::analytics
