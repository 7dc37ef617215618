/*
 * Gives the home menu's controls one feature object each, which waits for its input and answers
 * with the next menu or with none. The menu controller hands every feature the player's progress,
 * lets their WaitForAction tasks race and passes the winner to its own HandleAction.
 * LockableHomeButton holds the flow that the unlockable buttons share, from lock display to
 * tutorial, and its subclasses fill in hooks such as UnlockLevel, IsUnlocked and Open. Its
 * levelsCompleted starts at 0, so progress has to arrive before the lock can be judged by level.
 */
#pragma once

#include <string>

#include "daily/wheel/daily_reward.h"
#include "framework/localization/localization_manager.h"
#include "leaderboard/eligibility/leaderboard_eligibility.h"
#include "levels/config/config_values.h"
#include "levels/user/daily_game_save_data.h"
#include "menus/home/home_feature.h"
#include "menus/home/internal/burger_menu.h"
#include "menus/home/splash_menu_signals.h"
#include "menus/navigation/back_key.h"
#include "menus/popups/popup_state.h"
#include "platform/time/clock.h"
#include "ui/buttons/button.h"
#include "ui/foreground/tutorial_service.h"

namespace tessary::menus {

/// The back key asks whether to quit, even from under another feature's popup.
class HomeQuitKey final : public IHomeFeature, public Emits<WantToShowApplicationQuitPopupFromSplashMenu> {
    Task<> WaitForAction(CancellationToken token) override { return backKey->FirstAsync(token); }
    Task<NextMenu> HandleAction(CancellationToken token) override;

    Inject<IWantToBackStream> backKey;
    Inject<IPopupController> popups;
};

class SplashMenuPlayButtonService final : public IHomeFeature {
    // Runs again whenever the controller reports progress, so the label follows a save that
    // changes while the menu is visible.
    void ShowProgress(int levelsCompleted) override { UpdateButtonText(levelsCompleted); }
    void UpdateButtonText(int maxLevelCompletedIndex) const;
    Task<> WaitForAction(CancellationToken token) override { return button->OnClickAsync(token); }
    // Needs no popup and no check: a tap leads straight to the game.
    Task<NextMenu> HandleAction(CancellationToken) override { co_return MenuType::InGameMenu; }

    Inject<framework::ILocalizationManager> localization;
    Inject<ui::IButton> button{"SplashMenu/PlayButton"};
    Inject<Text> splashMenuNextLevelText{"SplashMenu/NextLevelButton/NextLevelName"};
};

class HomeBurgerButton final : public IHomeFeature, public Emits<WantToShowAchievementsPopupFromSplashMenu> {
    Task<> WaitForAction(CancellationToken token) override { return button->OnClickAsync(token); }
    Task<NextMenu> HandleAction(CancellationToken token) override;
    // Completes when the popups are closed; HandleAction then yields std::nullopt and the home
    // menu carries on.
    Task<> ShowAchievementsPopup(CancellationToken token);

    Inject<IBurgerMenuStateController> burgerMenu;
    Inject<IPopupController> popups;
    Inject<ui::IButton> button{"SplashMenu/BurgerMenuButton"};
};

/// Says what a locked feature is, and at which level it opens.
class SplashMenuFeaturePresentationService {
public:
    // The translation key is taken as it is, and the level is formatted for the player's language
    // before it goes into the text.
    Task<> ShowPresentationTask(std::string translationKey, int unlockLevel, CancellationToken token) const;

private:
    Inject<framework::ILocalizationManager> localization;
    Inject<ui::TutorialService> tutorials;
};

/// A button that stays tappable while its feature is locked, and then says at which level it opens.
class LockableHomeButton : public IHomeFeature {
public:
    // Stores the progress first and then calls the virtual Refresh, so a subclass redraws from the
    // new value. Final, as are the next two: subclasses vary the flow through the protected hooks.
    void ShowProgress(int completed) final;
    Task<> WaitForAction(CancellationToken token) final { return button->OnClickAsync(token); }
    Task<NextMenu> HandleAction(CancellationToken token) final;

protected:
    // One id finds both the node that shows the lock and the button that takes the tap, so the two
    // have to sit on the same element.
    LockableHomeButton(const std::string& id, std::string presentationKey)
        : view(id), button(id), presentationKey(std::move(presentationKey)) {}

    // Feeds the default IsUnlocked and the text shown for a locked button. Where a subclass
    // overrides IsUnlocked, it serves the text alone.
    virtual int UnlockLevel() const = 0;
    // The level itself counts as reached: with an unlock level of 5, progress 4 is locked and 5 is
    // open.
    virtual bool IsUnlocked() const { return levelsCompleted >= UnlockLevel(); }
    // Called by HandleAction for an unlocked button. A returned menu ends the wait for actions,
    // std::nullopt starts another round.
    virtual Task<NextMenu> Open(CancellationToken token) = 0;
    // An override has to call this version as well, or the lock stops following the progress.
    virtual void Refresh() const { SetLockVisibility(IsUnlocked()); }

    /// A tutorial is due once per language, until the player has followed it to the button.
    bool IsTutorialDue(const std::string& preference) const;
    // Takes its strings by value, so that the coroutine owns them for as long as the player takes
    // to tap.
    Task<> ShowTutorial(std::string textKey, std::string preference, CancellationToken token);

    Inject<Node> view;
    Inject<levels::IConfigValuesService> config;
    Inject<IPopupController> popups;

private:
    bool ShouldShowPresentation() const { return !IsUnlocked(); }
    void SetLockVisibility(bool isUnlocked) const { view->Set("locked", !isUnlocked); }
    // Appends the language to the key: "seen" in language "fr" becomes "seen_fr". After a change
    // of language the tutorial is therefore due again.
    std::string PerLanguage(const std::string& preference) const;

    Inject<ui::IButton> button;
    std::string presentationKey;
    // The highest completed level index from the last ShowProgress.
    int levelsCompleted = 0;

    Inject<framework::ILocalizationManager> localization;
    Inject<ui::TutorialService> tutorials;
    Inject<SplashMenuFeaturePresentationService> presentation;
};

class SplashMenuDailyButtonService final : public LockableHomeButton {
public:
    SplashMenuDailyButtonService()
        : LockableHomeButton("SplashMenu/DailyPuzzleButton", "SplashMenu_DailyPuzzle_Presentation") {}

private:
    // Read from the configuration at each call and not cached, so a changed value applies from the
    // next Refresh or tap.
    int UnlockLevel() const override { return config->GetIntValue(levels::DefaultConfigKeys::DailyPuzzleMinLevel); }
    Task<NextMenu> Open(CancellationToken) override { co_return MenuType::DailyPuzzleMenu; }
    // Adds the new-puzzle mark to the lock, and hides that mark while the button is locked.
    void Refresh() const override;
    /// Whether today's puzzle is untouched.
    bool IsNew() const { return !dailySave->Value()->DailyLevelSave(clock->Now()); }

    Inject<Node> dailyPuzzleButtonNewPuzzle{"SplashMenu/DailyPuzzleButton/NewPuzzle"};
    Inject<IClock> clock;
    // IsNew dereferences the current value, so a save has to be present by the time the button is
    // unlocked.
    Inject<IReadOnlyReactiveProperty<levels::DailyGameSaveDataPtr>> dailySave;
};

class SplashMenuLexicalIqButtonService final : public LockableHomeButton,
                                               public Emits<WantToShowLexicalIQPopupFromSplashMenu> {
public:
    SplashMenuLexicalIqButtonService()
        : LockableHomeButton("SplashMenu/LexicalIQBButton", "SplashMenu_LexicalIQ_Presentation") {}

private:
    int UnlockLevel() const override {
        return config->GetIntValue(levels::DefaultConfigKeys::LexicalIQAvailabilityMinLevel);
    }
    // Stays on the home menu: the feature is a popup, so the result is std::nullopt once the
    // popups are closed.
    Task<NextMenu> Open(CancellationToken token) override;
};

class SplashMenuDailyRewardButtonService final : public LockableHomeButton,
                                                 public Emits<WantToShowDailyRewardPopupFromSplashMenu> {
public:
    SplashMenuDailyRewardButtonService()
        : LockableHomeButton("SplashMenu/DailyRewardButton", "SplashMenu_DailyReward_Presentation") {}

private:
    // Used for the locked button's text; the override below decides the lock without comparing
    // levels.
    int UnlockLevel() const override { return Configuration().AvailableFromLevel; }
    // Both must hold: the configuration offers the feature and the status reports it as available.
    bool IsUnlocked() const override { return Configuration().FeatureAvailable && status->Available().Value(); }
    // The subscription is tied to the visit's token, so it does not pile up from one visit to the
    // next.
    void BeginVisit(CancellationToken token) override;
    // Runs before the features start to wait for taps, and may show the tutorial, the popup, both
    // or neither.
    Task<NextMenu> FirstStep(CancellationToken token) override;
    Task<NextMenu> Open(CancellationToken token) override { return ShowDailyRewardPopup(token); }
    Task<NextMenu> ShowDailyRewardPopup(CancellationToken token);
    void Refresh() const override;

    // A locked wheel has no free spin to offer, whatever the spin controller reports.
    bool IsFreeSpinAvailable() const { return IsUnlocked() && spins->FreeSpinAvailable(); }
    // Returns a reference into the controller's current value. Use it at once and do not keep it
    // across a co_await, as the value may be replaced meanwhile.
    const daily::DailyRewardConfiguration& Configuration() const { return wheel->Configuration().Value(); }

    Inject<daily::IDailyRewardConfigurationController> wheel;
    Inject<daily::IDailyRewardStatusController> status;
    Inject<daily::IDailyRewardAvailableController> spins;
};

/// The profile button's lock, tap and tutorial. The profile feature adds the picture and the badge.
class SplashMenuProfileTutorialService final : public LockableHomeButton {
public:
    SplashMenuProfileTutorialService()
        : LockableHomeButton("SplashMenu/ProfileButton", "SplashMenu_Profile_Presentation") {}

private:
    int UnlockLevel() const override { return config->GetIntValue(levels::DefaultConfigKeys::ProfileUnlockLevel); }
    // Names the profile menu after the tutorial, which ends the round of first steps.
    Task<NextMenu> FirstStep(CancellationToken token) override;
    Task<NextMenu> Open(CancellationToken) override { co_return MenuType::ProfileMenu; }
};

/// The leaderboard feature adds the countdown, the badge and the result tutorial.
class HomeLeaderboardButton final : public LockableHomeButton {
public:
    HomeLeaderboardButton()
        : LockableHomeButton("SplashMenu/LeaderboardImage", "SplashMenu_Leaderboard_Presentation") {}

private:
    // Serves the text for a locked button only, since eligibility decides the lock.
    int UnlockLevel() const override { return eligibility->LevelToUnlockLeaderboard(); }
    // Ignores levelsCompleted, so the lock and the tap follow the eligibility service alone.
    bool IsUnlocked() const override { return eligibility->IsEligibleToAccessLeaderboard(); }
    Task<NextMenu> Open(CancellationToken) override { co_return MenuType::LeaderboardMenu; }

    Inject<leaderboard::ILeaderboardEligibilityService> eligibility;
};

}  // namespace tessary::menus
