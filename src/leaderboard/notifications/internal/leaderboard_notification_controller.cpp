/*
 * Keeps two future moments in storage while the game is played, and turns them into local
 * notifications when the player leaves. Opening the splash or end-of-game menu refreshes the next
 * start, and a rising score refreshes the end of the current period. On leaving, Schedule reads
 * both times without any request; on return, both notifications are cancelled. All times here are
 * UTC.
 */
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

// The times are stored under these keys, so renaming one loses the time an installed game has
// already noted.
constexpr auto LeaderboardPeriodStartNotificationTimePrefKey = "Leaderboard_PeriodStart_NotificationTime";
constexpr auto LeaderboardPeriodResultNotificationTimePrefKey = "Leaderboard_PeriodResult_NotificationTime";
constexpr StoredTime PeriodStartNotificationTime{LeaderboardPeriodStartNotificationTimePrefKey};
constexpr StoredTime PeriodResultNotificationTime{LeaderboardPeriodResultNotificationTimePrefKey};

/// Calls the player back when a period starts and when its result is in. The times are noted during play, because
/// there is no time to ask the backend when the player leaves.
class LeaderboardNotificationController final : public AbstractController {
    void InitializeController() override {
        playerLeft->Subscribe([this] { Schedule(); }).AddTo(Disposable);
        playerBack
            ->Subscribe([this] {
                // Cancels both kinds without checking whether either was scheduled, since Send may
                // have skipped one.
                notifications->CancelNotification(NotificationType::LeaderboardPeriodStart);
                notifications->CancelNotification(NotificationType::LeaderboardPeriodResult);
            })
            .AddTo(Disposable);
        menuStates
            ->Where([](const menus::MenuState& state) {
                return state.IsOpen(menus::MenuType::EndGameMenu) || state.IsOpen(menus::MenuType::SplashMenu);
            })
            .Subscribe([this] { Note(PeriodStartNotificationTime, GetNextPeriodStart(Token())).Forget(); })
            .AddTo(Disposable);
        // The end is noted only when the score rises, so a player who does not score gets no new
        // result time.
        scores->Subscribe([this] { Note(PeriodResultNotificationTime, GetCurrentPeriodEnd(Token())).Forget(); })
            .AddTo(Disposable);
    }

    void Schedule() const {
        Send(NotificationType::LeaderboardPeriodStart, PeriodStartNotificationTime.Get(),
             "Leaderboard_PeriodStart_Notification");

        // Spread out, so that not every player asks for the result at once.
        namespace Keys = levels::DefaultConfigKeys;
        // The delay is drawn anew at each scheduling, between two configured limits. With a stored
        // end of 12:00:00 and a draw of 90, the notification is due at 12:01:30.
        const int extraSeconds = random->Range(config->GetIntValue(Keys::NotificationLeaderboardResultMinDelaySeconds),
                                               config->GetIntValue(Keys::NotificationLeaderboardResultMaxDelaySeconds));
        // The delay is added before Send compares the time with now, so a period that ended 30
        // seconds ago with a draw of 90 is still announced, 60 seconds from now.
        Send(NotificationType::LeaderboardPeriodResult, PeriodResultNotificationTime.Get().AddSeconds(extraSeconds),
             "Leaderboard_PeriodResult_Notification");
    }

    void Send(NotificationType id, DateTime time, const std::string& texts) const {
        // Drops a moment that has passed, which also keeps the delay below from being zero or
        // negative in practice.
        if (time <= clock->UtcNow()) return;
        notifications->SendNotification({.Id = id,
                                         .Delay = time - clock->UtcNow(),
                                         .Title = localization->Get(texts + "_Title"),
                                         .Message = localization->Get(texts + "_Message")});
    }

    /// Without an answer the stored time stays.
    static Task<> Note(StoredTime stored, Task<std::optional<DateTime>> lookUp) {
        // The lookups return nothing on an error, so a failed request cannot erase a time noted
        // earlier.
        if (const std::optional<DateTime> time = co_await lookUp) stored.Set(*time);
    }

    Task<std::optional<DateTime>> GetNextPeriodStart(CancellationToken token) {
        const auto current = co_await seasons->SafeGetCurrentSeasonInfoAsync(Individual, token);
        // The request reports failures as a result, so without this check a cancelled lookup could
        // go on to ask for the next season.
        token.ThrowIfCancellationRequested();
        // The next period of the current season comes first. Its start is given as a span and must
        // be added to the present time.
        if (current.IsOk() && current.UnsafeUnwrap().NextPeriod)
            co_return clock->UtcNow() + current.UnsafeUnwrap().NextPeriod->TimeToStart;

        // Reached when the request failed or the season has no further period; the next start is
        // then that of the next season, which comes as a date.
        const auto next = co_await seasons->SafeGetCachedNextSeasonInfoAsync(Individual, false, token);
        co_return next.IsOk() ? std::optional(next.UnsafeUnwrap().StartDate) : std::nullopt;
    }

    Task<std::optional<DateTime>> GetCurrentPeriodEnd(CancellationToken token) {
        const auto remaining = co_await seasons->SafeGetCurrentPeriodRemainingTimeAsync(Individual, token);
        // The backend gives a remaining span, which is fixed to a date here because the
        // notification is scheduled later.
        co_return remaining.IsOk() ? std::optional(clock->UtcNow() + remaining.UnsafeUnwrap()) : std::nullopt;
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

// The controller is local to this file, so this function is the way to switch the notifications
// on.
void InstallNotifications(Container& container) {
    BindController<LeaderboardNotificationController>(container);
}

}  // namespace tessary::leaderboard
