/*
 * Carries out what a tap, the back key or a feature's first step leads to on the home menu. Each
 * HandleAction and FirstStep here ends either with the menu to go to or with std::nullopt, which
 * keeps the player where they are. Steps that want a popup emit a signal and then wait for the
 * popups to close, so their caller does not go on meanwhile. Finished tutorials are remembered in
 * PreferenceStore, under keys that include the language.
 */
#include "menus/home/internal/home_buttons.h"

#include "platform/storage/preference_store.h"

namespace tessary::menus {
namespace {

constexpr const char* TutorialLocalisationKey = "SplashMenu_DailyReward_Tutorial";
constexpr const char* DailyRewardTutorialShownKey = "splashmenu_dailyreward_tutorial_shown";

}  // namespace

Task<NextMenu> HomeQuitKey::HandleAction(CancellationToken token) {
    Emit(WantToShowApplicationQuitPopupFromSplashMenu{});
    co_await popups->WaitForAllPopupsClosed(token);
    co_return std::nullopt;
}

void SplashMenuPlayButtonService::UpdateButtonText(int maxLevelCompletedIndex) const {
    // The label shows the number one above the given index: 11 is shown as level 12.
    const std::string level = localization->GetNumberStringFormat(maxLevelCompletedIndex + 1);
    splashMenuNextLevelText->SetText(localization->Get("SplashMenu_LevelName", "*Level {0}*", level));
}

Task<NextMenu> HomeBurgerButton::HandleAction(CancellationToken token) {
    switch (co_await burgerMenu->BurgerMenuTask(token)) {
        case BurgerMenuActionType::Themes: co_return MenuType::ThemeMenu;
        case BurgerMenuActionType::Options: co_return MenuType::OptionMenu;
        case BurgerMenuActionType::Achievements: co_await ShowAchievementsPopup(token); break;
        default: break;
    }
    co_return std::nullopt;
}

Task<> HomeBurgerButton::ShowAchievementsPopup(CancellationToken token) {
    Emit(WantToShowAchievementsPopupFromSplashMenu{});
    return popups->WaitForAllPopupsClosed(token);
}

Task<> SplashMenuFeaturePresentationService::ShowPresentationTask(std::string translationKey, int unlockLevel,
                                                                  CancellationToken token) const {
    // The key is passed twice, the second time in the place where other calls give a default text.
    // The unlock level is the value for the text's placeholder.
    const std::string text =
        localization->Get(translationKey, translationKey, localization->GetNumberStringFormat(unlockLevel));
    return tutorials->ShowTutorialWithGotItButton(text, tutorials->MessageBox().MiddleContext(), token);
}

void LockableHomeButton::ShowProgress(int completed) {
    levelsCompleted = completed;
    Refresh();
}

// The lock is checked when the tap is handled, so progress made since the button was drawn counts.
// A locked button explains itself and yields std::nullopt without reaching Open.
Task<NextMenu> LockableHomeButton::HandleAction(CancellationToken token) {
    if (!ShouldShowPresentation()) co_return co_await Open(token);

    co_await presentation->ShowPresentationTask(presentationKey, UnlockLevel(), token);
    co_return std::nullopt;
}

bool LockableHomeButton::IsTutorialDue(const std::string& preference) const {
    // A preference that was never written reads as 0, which makes the tutorial due.
    return IsUnlocked() && PreferenceStore::GetInt(PerLanguage(preference), 0) == 0;
}

Task<> LockableHomeButton::ShowTutorial(std::string textKey, std::string preference, CancellationToken token) {
    // The tap is awaited inside the tutorial, not in WaitForAction, so HandleAction does not run
    // for it. Whoever calls ShowTutorial has to open the feature afterwards.
    const auto pressed = [this](CancellationToken wait) { return button->OnClickAsync(wait); };
    co_await tutorials->ShowTutorial(localization->Get(textKey), tutorials->MessageBox().MiddleContext(), pressed,
                                     token, {.Target = *view, .WithBorder = true});
    // Written after the tutorial has ended: if the wait is cancelled or throws, the flag stays
    // unset and the tutorial remains due.
    PreferenceStore::SetInt(PerLanguage(preference), 1);
    PreferenceStore::Save();
}

std::string LockableHomeButton::PerLanguage(const std::string& preference) const {
    return preference + "_" + localization->GetLanguage();
}

void SplashMenuDailyButtonService::Refresh() const {
    LockableHomeButton::Refresh();
    // The order matters: while the button is locked, the daily save is not read at all.
    dailyPuzzleButtonNewPuzzle->SetActive(IsUnlocked() && IsNew());
}

Task<NextMenu> SplashMenuLexicalIqButtonService::Open(CancellationToken token) {
    Emit(WantToShowLexicalIQPopupFromSplashMenu{});
    co_await popups->WaitForAllPopupsClosed(token);
    co_return std::nullopt;
}

void SplashMenuDailyRewardButtonService::BeginVisit(CancellationToken token) {
    // A free spin can fall due while the player looks at the menu.
    spins->AvailabilityUpdate().Subscribe([this] { Refresh(); }).AddTo(token);
}

Task<NextMenu> SplashMenuDailyRewardButtonService::FirstStep(CancellationToken token) {
    if (!IsFreeSpinAvailable()) co_return std::nullopt;
    // The first tutorial leads to the popup whatever the configuration says. Once it has been
    // seen, the popup opens by itself only with DisplayAutomaticallyPopup set.
    if (IsTutorialDue(DailyRewardTutorialShownKey)) {
        co_await ShowTutorial(TutorialLocalisationKey, DailyRewardTutorialShownKey, token);
    } else if (!Configuration().DisplayAutomaticallyPopup) {
        co_return std::nullopt;
    }
    co_return co_await ShowDailyRewardPopup(token);
}

Task<NextMenu> SplashMenuDailyRewardButtonService::ShowDailyRewardPopup(CancellationToken token) {
    Emit(WantToShowDailyRewardPopupFromSplashMenu{});
    co_await popups->WaitForAllPopupsClosed(token);
    // The visit to the popup may have used up the free spin, so the mark is worked out again.
    Refresh();
    co_return std::nullopt;
}

void SplashMenuDailyRewardButtonService::Refresh() const {
    LockableHomeButton::Refresh();
    view->Set("free", IsFreeSpinAvailable());
}

Task<NextMenu> SplashMenuProfileTutorialService::FirstStep(CancellationToken token) {
    if (!IsTutorialDue(ProfileTutorialShownKey)) co_return std::nullopt;
    // Returning the menu here stands in for the tap that the tutorial has just consumed.
    co_await ShowTutorial("SplashMenu_Profile_Tutorial", ProfileTutorialShownKey, token);
    co_return MenuType::ProfileMenu;
}

}  // namespace tessary::menus
