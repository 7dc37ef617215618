/*
 * Holds the player's id, settings and counters in the preference store and keeps them up to date.
 * The main controller owns one stored property per record, so a change made anywhere through the
 * account interface is also written. It flips settings on request and counts the days on which the
 * game was loaded. Three smaller controllers share that account: they count end-game days, count
 * finished games and note the answer to the rating prompt. Both day counts use the same calendar
 * rule, each with its own stored mark.
 */
#include "levels/user/user_account.h"

#include "framework/core/controller.h"
#include "framework/startup/startup_signals.h"
#include "levels/user/internal/stored_property.h"
#include "levels/user/internal/user_bindings.h"
#include "levels/user/level_completion.h"
#include "platform/guid.h"
#include "platform/text/strings.h"
#include "platform/time/clock.h"

namespace tessary::levels {
namespace {

using Account = IUserAccountAndPreferencesController;

// How a visit relates to the last marked day: not later than it, on the next day, or after at
// least one day was missed.
enum class DayRun { SameDay, Continued, Broken };

/// Compares now with the midnight stored under `key`, and moves the mark on a new day.
/// A clock that was set back counts as the same day.
DayRun MarkDay(const char* key, DateTime now) {
    // A missing or unreadable mark becomes tick 0, so far back that a first visit counts as a
    // broken run.
    const int64_t ticks = TryParseLong(PreferenceStore::GetString(key)).value_or(0);
    // A number that is no date would lie ahead of every clock, and stop the count for good.
    const DateTime last = DateTime::FromTicks(ticks <= DateTime::MaxValue().Ticks() ? ticks : 0);
    const double days = (now - last).TotalDays();
    // Covers a negative difference as well. The mark stays, so a clock that was set back cannot
    // count the same days again.
    if (days < 1) return DayRun::SameDay;
    // Stores midnight, not the time of the visit. Otherwise a visit at 23:00 followed by one at
    // 8:00 the next morning would be less than a day apart and count as the same day.
    PrefsHelper::SetAndSaveString(key, std::to_string(now.Date().Ticks()));
    // With a mark on 2 March, 3 March at 23:00 is 1.96 days later and continues the run. 4 March
    // at 0:00 is exactly 2 days later and breaks it.
    return days < 2 ? DayRun::Continued : DayRun::Broken;
}

class UserAccountAndPreferencesController final : public AbstractController, public Account {
public:
    ReactiveProperty<levels::DailyRewardNotificationsToggled>& DailyRewardNotificationsToggled() override {
        return dailyRewardNotifications;
    }
    ReactiveProperty<levels::UserAccount>& UserAccount() override { return account; }
    ReactiveProperty<levels::MusicToggled>& MusicToggled() override { return music; }
    ReactiveProperty<levels::SoundEffectsToggled>& SoundEffectsToggled() override { return soundEffects; }
    ReactiveProperty<levels::VibrationsToggled>& VibrationsToggled() override { return vibrations; }
    ReactiveProperty<levels::ConsecutiveEndGameDays>& ConsecutiveEndGameDays() override { return endGameDays; }
    ReactiveProperty<levels::TotalSessionsCompleted>& TotalSessionsCompleted() override { return sessions; }
    ReactiveProperty<levels::RateApplicationClicked>& RateApplicationClicked() override { return rateClicked; }
    ReactiveProperty<levels::RateApplicationLastSubmittedSession>& RateApplicationLastSubmittedSession() override {
        return rateLastSession;
    }
    ReactiveProperty<levels::TotalLoadingCompleted>& TotalLoadingCompleted() override { return loadings; }
    ReactiveProperty<levels::ConsecutiveDaysConnected>& ConsecutiveDaysConnected() override { return consecutiveDays; }
    ReactiveProperty<levels::TotalDaysConnected>& TotalDaysConnected() override { return totalDays; }

private:
    void InitializeController() override {
        FlipOn(*wantToToggleMusic, music);
        FlipOn(*wantToToggleSoundEffects, soundEffects);
        FlipOn(*wantToToggleVibrations, vibrations);
        FlipOn(*wantToToggleNotifications, dailyRewardNotifications);
        // Only the first completed loading counts; later ones in the life of this controller are
        // ignored.
        loadingCompleted->First().Subscribe([this] { UpdateDaysConnected(); }).AddTo(Disposable);
    }

    template <class Request, class Setting>
    void FlipOn(const IObservable<Request>& requests, ReactiveProperty<Setting>& setting) {
        // Captures the property by reference, which works because the settings are members of this
        // controller. The new value reaches the store through the property's own write handler.
        requests.Subscribe([&setting] { setting.Set({!setting.Value().Toggled}); }).AddTo(Disposable);
    }

    void UpdateDaysConnected() {
        const DayRun run = MarkDay("last_connected_day", clock->Now());
        if (run == DayRun::SameDay) return;
        // A broken run restarts at 1 because today already counts as a connected day.
        consecutiveDays.SetAndForceNotify({run == DayRun::Continued ? consecutiveDays.Value().Days + 1 : 1});
        // The total grows on every new day, whether or not the run was broken.
        totalDays.SetAndForceNotify({totalDays.Value().Days + 1});
    }

    // The values in braces apply only when the key is missing. Renaming a key would therefore
    // reset that value for existing players.
    StoredProperty<levels::DailyRewardNotificationsToggled> dailyRewardNotifications{
        "daily_reward_notifications_enabled", {false}};
    // A new id is generated at each construction but stored only if there is none yet, so the
    // first one stays.
    StoredProperty<levels::UserAccount> account{"uid", {NewGuid()}};
    StoredProperty<levels::MusicToggled> music{"music_enabled", {true}};
    StoredProperty<levels::SoundEffectsToggled> soundEffects{"sfx_enabled", {true}};
    StoredProperty<levels::VibrationsToggled> vibrations{"vibrations_enabled", {true}};
    StoredProperty<levels::ConsecutiveEndGameDays> endGameDays{"retention_consecutive_endgame_days", {0}};
    StoredProperty<levels::TotalSessionsCompleted> sessions{"total_sessions_completed", {0}};
    StoredProperty<levels::RateApplicationClicked> rateClicked{"rate_application_clicked", {false}};
    StoredProperty<levels::RateApplicationLastSubmittedSession> rateLastSession{
        "rate_application_last_submitted_session", {0}};
    StoredProperty<levels::TotalLoadingCompleted> loadings{"total_loading_completed", {0}};
    StoredProperty<levels::ConsecutiveDaysConnected> consecutiveDays{"consecutive_days_connected", {0}};
    StoredProperty<levels::TotalDaysConnected> totalDays{"total_days_connected", {0}};

    Inject<IObservable<WantToToggleMusic>> wantToToggleMusic;
    Inject<IObservable<WantToToggleSoundEffects>> wantToToggleSoundEffects;
    Inject<IObservable<WantToToggleVibrations>> wantToToggleVibrations;
    Inject<IObservable<WantToToggleDailyRewardNotifications>> wantToToggleNotifications;
    Inject<framework::ILoadingCompletedStream> loadingCompleted;
    Inject<IClock> clock;
};

// Counts consecutive days on which a game ended. It has its own mark, so opening the game without
// finishing anything does not extend the run.
class ConsecutiveEndGameDaysController final : public AbstractController {
    void InitializeController() override {
        levelFinished->Subscribe([this] { CountDay(); }).AddTo(Disposable);
    }

    void CountDay() {
        const DayRun run = MarkDay("consecutive_end_game_last_end_game_key", clock->Now());
        if (run == DayRun::SameDay) return;
        auto& days = account->ConsecutiveEndGameDays();
        // Unlike connected days, a new run starts at 0, so the value is the number of days that
        // followed the first. Games on 1, 2 and 3 March give 0, 1 and 2. A further game on the
        // same day returned above.
        days.Set({run == DayRun::Continued ? days.Value().Days + 1 : 0});
    }

    Inject<IEndGameTriggerStream> levelFinished;
    Inject<Account> account;
    Inject<IClock> clock;
};

class TotalGamesCompletedController final : public AbstractController {
    void InitializeController() override {
        auto& games = account->TotalSessionsCompleted();
        // Counts each end-game event, with no check of the day or the result. The reference stays
        // usable as long as the account that owns the property lives.
        levelFinished->Subscribe([&games] { games.Set({games.Value().GamesCount + 1}); }).AddTo(Disposable);
    }

    Inject<IEndGameTriggerStream> levelFinished;
    Inject<Account> account;
};

// Turns both answers into one bool and stores it with the number of games finished so far. The
// last answer wins: a refusal after an acceptance sets the flag back to false. An answer after two
// finished games stores 2.
class RateApplicationSavedInfoController final : public AbstractController {
    void InitializeController() override {
        Merge(accepted->To(true), refused->To(false))
            .Subscribe([this](bool hasRated) {
                account->RateApplicationClicked().Set({hasRated});
                account->RateApplicationLastSubmittedSession().Set(
                    {account->TotalSessionsCompleted().Value().GamesCount});
            })
            .AddTo(Disposable);
    }

    Inject<IObservable<RateApplicationAccepted>> accepted;
    Inject<IObservable<RateApplicationRefused>> refused;
    Inject<Account> account;
};

template <class Record>
void BindRecord(Container& container, ReactiveProperty<Record>& (Account::*property)()) {
    // Lets other code inject the observable of a single record without knowing the account; the
    // getter supplies the property.
    container.BindFrom<IObservable<Record>, Account>(property);
}

}  // namespace

// The first binding provides the account that the other three controllers and the record bindings
// below rely on. A new record needs a getter in the interface, a stored property and a line here
// to be injectable by itself.
void BindUserAccount(Container& container) {
    BindController<UserAccountAndPreferencesController, Account>(container);
    BindController<ConsecutiveEndGameDaysController>(container);
    BindController<TotalGamesCompletedController>(container);
    BindController<RateApplicationSavedInfoController>(container);

    BindRecord(container, &Account::DailyRewardNotificationsToggled);
    BindRecord(container, &Account::UserAccount);
    BindRecord(container, &Account::MusicToggled);
    BindRecord(container, &Account::SoundEffectsToggled);
    BindRecord(container, &Account::VibrationsToggled);
    BindRecord(container, &Account::ConsecutiveEndGameDays);
    BindRecord(container, &Account::TotalSessionsCompleted);
    BindRecord(container, &Account::RateApplicationClicked);
    BindRecord(container, &Account::RateApplicationLastSubmittedSession);
    BindRecord(container, &Account::TotalLoadingCompleted);
    BindRecord(container, &Account::ConsecutiveDaysConnected);
    BindRecord(container, &Account::TotalDaysConnected);
}

}  // namespace tessary::levels
