#pragma once

#include <optional>
#include <string>

#include "menus/navigation/menu_state.h"

namespace tessary::menus {

/// The numbers are fixed: analytics and the debug options use them.
enum class PopupType {
    InGameRewarded = 0,
    ApplicationQuit = 1,
    InGameRewardedUnavailable = 2,
    RateApplicationAfterEndGameRetry = 3,
    RateApplicationAfterEndGameSplash = 4,
    RateApplicationAfterEndGameNext = 5,
    WriteExternalStoragePermissionDenied = 11,
    SaveLevelImageSuccess = 12,
    UnlockLevelRewardedAd = 13,
    UnlockLevelRewardedAdUnavailable = 14,
    RewardedAdErrorDefault = 15,
    RewardedAdErrorDailyReward = 16,
    MustCompleteMoreLevels = 17,
    Missions = 19,
    BonusWords = 20,
    ConfirmChangeLanguage = 21,
    PostShopRewarded = 22,
    DailyReward = 23,
    PremiumDailyReward = 24,
    Leaderboard = 25,
    DailyRewardAskNotifications = 26,
    ThemeUnlock = 27,
    IOSApplicationSettingNotificationsAreDisabled = 30,
    Achievements = 31,
    TimedDiscount = 32,
    TripleStars = 33,
    InGameRewards = 35,
    LexicalIQProfile = 36,
    HelpPopup = 38,
    ReinitSaveAskConfirm = 39,
    ReinitSaveConfirm = 40,
    ProfileError = 41,
    LeaderboardError = 42,
    LeaderboardResult = 43,
    LeaderboardNoSeason = 44,
    DailyMissionRewardCollection = 45,
    DailyMissionCurrentState = 46,
    LeaderboardNewPeriodPresentation = 47,
    RiddleGameplayOver = 48,
    RiddleSkipPopup = 49,
    ProfileUserNameTutorial = 50,
    DailyPuzzleErrorPopup = 52,
};

enum class PopupClosingReason {
    /// Closed by a change of menu, or not closing at all.
    NotClosedByUser = 1,
    Accept = 2,
    Decline = 4,
    Close = 8,
    Next = 16,
    Back = 32,
    /// Accepted, but what was accepted cannot run.
    AcceptError = 64,
    DeclineError = 128,
};

enum class PopupTransitionState { Opening = 2, Closing = 4, Opened = 8, Closed = 16 };

/// Inject `IObservable<PopupState>` to watch it: the current state at once, then every change.
struct PopupState {
    PopupClosingReason ClosingReason = PopupClosingReason::NotClosedByUser;
    PopupTransitionState TransitionState = PopupTransitionState::Closed;
    MenuType OriginMenu = MenuType::LoadingMenu;
    /// The kind of popup.
    PopupType CustomInfo = PopupType::InGameRewarded;

    bool IsClosed() const { return TransitionState == PopupTransitionState::Closed; }
    bool IsOpening(PopupType kind) const { return Is(kind, PopupTransitionState::Opening); }
    bool IsOpened(PopupType kind) const { return Is(kind, PopupTransitionState::Opened); }
    bool IsClosing(PopupType kind) const { return Is(kind, PopupTransitionState::Closing); }
    bool IsClosed(PopupType kind) const { return Is(kind, PopupTransitionState::Closed); }
    bool Is(PopupType kind, PopupTransitionState state) const { return CustomInfo == kind && TransitionState == state; }

    std::string ToString() const;
    bool operator==(const PopupState&) const = default;
};

/// Waits its turn behind the open popup and the earlier requests, whatever their kind.
struct WantToShowPopup {
    PopupType CustomInfo = PopupType::InGameRewarded;
};

/// Closes whichever popup is fully open; dropped at any other time.
struct WantToHidePopup {
    PopupClosingReason Reason = PopupClosingReason::Close;
};

/// The popup queue. It hears every class that `Emits` one of the two requests above, and the routes of popup_routes.h.
class IPopupController {
public:
    virtual ~IPopupController() = default;

    virtual const IReadOnlyReactiveProperty<PopupState>& CurrentPopupState() const = 0;
    /// The oldest waiting request.
    virtual std::optional<WantToShowPopup> NextPopup() const = 0;

    /// Completes one frame after no popup is open and none waits.
    Task<> WaitForAllPopupsClosed(CancellationToken token) const;
    /// Why the next popup of this kind closed, once it has. An earlier showing of the kind does not count.
    Task<PopupClosingReason> WaitForAnswer(PopupType kind, CancellationToken token) const;
};

}  // namespace tessary::menus
