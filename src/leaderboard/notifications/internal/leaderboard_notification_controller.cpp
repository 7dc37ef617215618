#include "framework/core/controller.h"
#include "framework/localization/localization_manager.h"
#include "framework/notifications/notification_streams.h"
#include "framework/notifications/notifications.h"
#include "leaderboard/internal/installers.h"
#include "leaderboard/internal/stored_time.h"
#include "leaderboard/score/leaderboard_score.h"
#include "leaderboard/services/leaderboard_bundle_configuration.h"
#include "levels/config/config_values.h"
#include "menus/navigation/menu_state.h"
#include "platform/random.h"

namespace tessary::leaderboard {
namespace {

using framework::NotificationType;

constexpr StoredTime PeriodStartNotificationTime{"Leaderboard_PeriodStart_NotificationTime"};
constexpr StoredTime PeriodResultNotificationTime{"Leaderboard_PeriodResult_NotificationTime"};

/// Calls the player back when a period starts and when its result is in. The times are noted during play, because
/// there is no time to ask the backend when the player leaves.
class LeaderboardNotificationController final : public AbstractController {
    void InitializeController() override {
        playerLeft->Subscribe([this] { Schedule(); }).AddTo(Disposable);
        playerBack
            ->Subscribe([this] {
                notifications->CancelNotification(NotificationType::LeaderboardPeriodStart);
                notifications->CancelNotification(NotificationType::LeaderboardPeriodResult);
            })
            .AddTo(Disposable);
        menuStates
            ->Where([](const menus::MenuState& state) {
                return state.IsOpen(menus::MenuType::EndGameMenu) || state.IsOpen(menus::MenuType::SplashMenu);
            })
            .Subscribe([this] { NoteNextPeriodStart().Forget(); })
            .AddTo(Disposable);
        scores->Subscribe([this] { NoteCurrentPeriodEnd().Forget(); }).AddTo(Disposable);
    }

    void Schedule() const {
        Send(NotificationType::LeaderboardPeriodStart, PeriodStartNotificationTime.Get(),
             "Leaderboard_PeriodStart_Notification");

        // Spread out, so that not every player asks for the result at once.
        namespace Keys = levels::DefaultConfigKeys;
        const int extraSeconds = random->Range(config->GetIntValue(Keys::NotificationLeaderboardResultMinDelaySeconds),
                                               config->GetIntValue(Keys::NotificationLeaderboardResultMaxDelaySeconds));
        Send(NotificationType::LeaderboardPeriodResult, PeriodResultNotificationTime.Get().AddSeconds(extraSeconds),
             "Leaderboard_PeriodResult_Notification");
    }

    void Send(NotificationType id, DateTime time, const std::string& texts) const {
        if (time <= clock->UtcNow()) return;
        notifications->SendNotification({.Id = id,
                                         .Delay = time - clock->UtcNow(),
                                         .Title = localization->Get(texts + "_Title"),
                                         .Message = localization->Get(texts + "_Message")});
    }

    Task<> NoteNextPeriodStart() {
        const auto current = co_await seasons->SafeGetCurrentSeasonInfoAsync(Individual, Token());
        if (current.IsOk() && current.UnsafeUnwrap().NextPeriod) {
            PeriodStartNotificationTime.Set(clock->UtcNow() + current.UnsafeUnwrap().NextPeriod->TimeToStart);
            co_return;
        }
        Token().ThrowIfCancellationRequested();
        const auto next = co_await seasons->SafeGetCachedNextSeasonInfoAsync(Individual, false, Token());
        if (next.IsOk()) PeriodStartNotificationTime.Set(next.UnsafeUnwrap().StartDate);
    }

    Task<> NoteCurrentPeriodEnd() {
        const auto remaining = co_await seasons->SafeGetCurrentPeriodRemainingTimeAsync(Individual, Token());
        if (remaining.IsOk()) PeriodResultNotificationTime.Set(clock->UtcNow() + remaining.UnsafeUnwrap());
    }

    Inject<framework::IWantToScheduleNofiticationStream> playerLeft;
    Inject<framework::IWantToCancelNofiticationStream> playerBack;
    Inject<framework::ILocalNotificationsService> notifications;
    Inject<framework::ILocalizationManager> localization;
    Inject<menus::ICurrentMenuStateStream> menuStates;
    Inject<ILeaderboardScoreIncreasedStream> scores;
    Inject<TessaryLeaderboardBundleConfiguration> seasons;
    Inject<levels::IConfigValuesService> config;
    Inject<IClock> clock;
    Inject<IRandom> random;
};

}  // namespace

void InstallNotifications(Container& container) {
    BindController<LeaderboardNotificationController>(container);
}

}  // namespace tessary::leaderboard
