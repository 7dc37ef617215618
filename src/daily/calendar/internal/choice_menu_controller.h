#pragma once

#include "ads/rewarded/rewarded_video.h"
#include "daily/calendar/calendar_signals.h"
#include "daily/calendar/internal/progress_bar_and_reward_service.h"
#include "economy/currencies/currencies.h"
#include "levels/catalogue/game_configuration.h"
#include "levels/config/config_values.h"
#include "menus/navigation/menu_state.h"
#include "menus/popups/popup_state.h"

namespace tessary::daily {

/// Runs each visit of the calendar: its opening, then the player's actions until one leads to another menu.
class DailyPuzzleChoiceMenuController final
    : public AbstractController,
      public Emits<WantToShowSplashMenuFromDailyPuzzleMenu, WantToShowShopMenuFromDailyPuzzleMenu,
                   WantToShowInGameMenuFromDailyPuzzleMenu, WantToShowDailyPuzzleErrorPopup> {
    enum class MenuAction { OpenSplashMenu, Play, TryTransactionThenPlay, ShowAdThenPlay, SelectDay };
    struct Choice {
        MenuAction Action{};
        /// The day tapped, for `SelectDay`.
        int Day = 0;
    };
    enum class Outcome { Stay, Leave, Failed };

    void InitializeController() override;

    Task<> MenuLifeTask(CancellationToken token);
    Task<> OpenMenuHandler(CancellationToken token);
    Task<> InitMenuVisualState(CancellationToken token);
    Task<> SelectDay(DateTime date, CancellationToken token);
    void SetNoDaySelected();
    void ResetCurrentlySelectedDay() const;
    Task<> ShowErrorPopup(CancellationToken token) const;

    Task<Choice> WaitForAction(CancellationToken token) const;
    Task<Outcome> Handle(Choice choice, CancellationToken token);
    Outcome HandlePlay();
    Outcome HandleTryTransactionThenPlay();
    /// False, and nothing is spent, when the player is short of coins.
    bool HandleUnlockCoinTransaction() const;
    Task<Outcome> HandleShowAdThenPlay(CancellationToken token);
    Task<bool> ShowAds(CancellationToken token);

    // These throw when the selection does not allow it.
    DateTime PlayableDay() const;
    DateTime SafeGetPayableDayInfo() const;
    levels::LevelPtr NextGridOf(DateTime day) const;

    int DailyPuzzlePrice() const;
    DateTime CurrentDate() const { return clock->Now(); }
    bool HasMonthChanged() const;

    CancellationTokenSource life;
    /// A date in the month on screen.
    DateTime shownMonth;
    /// Kept between visits, so that a day's second grid follows its first.
    std::optional<DateTime> selectedDay;

    Inject<menus::ICurrentMenuStateStream> menuStates;
    Inject<menus::IPopupController> popups;
    Inject<levels::IDailyLevelReactiveProperty> puzzles;
    Inject<DailyPuzzleDayInfoProvider> days;
    Inject<IDailyDaySaveController> save;
    Inject<DailyPuzzleProgressBarAndRewardService> progress;
    Inject<economy::ICurrenciesBalanceController> transactions;
    Inject<economy::ICurrenciesCurrentValueController> balances;
    Inject<levels::IConfigValuesService> config;
    Inject<ads::IRewardedVideoPlayer> videoPlayer;
    Inject<ads::IAdRewardedResultStream> videoResults;
    Inject<IClock> clock;

    Inject<DailyPuzzleMenuExposer> view{DailyPuzzleMenuExposer::Id};
};

}  // namespace tessary::daily
