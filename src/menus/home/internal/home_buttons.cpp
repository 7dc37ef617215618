#include "menus/home/internal/home_buttons.h"

#include "platform/storage/preference_store.h"

namespace tessary::menus {
namespace {

constexpr const char* DailyRewardTutorialShownKey = "splashmenu_dailyreward_tutorial_shown";

}  // namespace

Task<NextMenu> HomeQuitKey::HandleAction(CancellationToken token) {
    Emit(WantToShowApplicationQuitPopupFromSplashMenu{});
    co_await popups->WaitForAllPopupsClosed(token);
    co_return std::nullopt;
}

void HomePlayButton::ShowProgress(int levelsCompleted) {
    label->SetText(localization->Get("SplashMenu_LevelName", "*Level {0}*",
                                     localization->GetNumberStringFormat(levelsCompleted + 1)));
}

void LockableHomeButton::ShowProgress(int completed) {
    levelsCompleted = completed;
    Refresh();
}

Task<NextMenu> LockableHomeButton::HandleAction(CancellationToken token) {
    if (IsUnlocked()) co_return co_await Open(token);

    const std::string text =
        localization->Get(presentationKey, presentationKey, localization->GetNumberStringFormat(UnlockLevel()));
    co_await tutorials->ShowTutorialWithGotItButton(text, tutorials->MessageBox().MiddleContext(), token);
    co_return std::nullopt;
}

bool LockableHomeButton::IsTutorialDue(const std::string& preference) const {
    return IsUnlocked() && PreferenceStore::GetInt(PerLanguage(preference), 0) == 0;
}

Task<> LockableHomeButton::ShowTutorial(std::string textKey, std::string preference, CancellationToken token) {
    const auto pressed = [this](CancellationToken wait) { return button->OnClickAsync(wait); };
    co_await tutorials->ShowTutorial(localization->Get(textKey), tutorials->MessageBox().MiddleContext(), pressed,
                                     token, {.Target = *view, .WithBorder = true});
    PreferenceStore::SetInt(PerLanguage(preference), 1);
    PreferenceStore::Save();
}

std::string LockableHomeButton::PerLanguage(const std::string& preference) const {
    return preference + "_" + localization->GetLanguage();
}

void HomeDailyPuzzleButton::Refresh() const {
    LockableHomeButton::Refresh();
    view->Set("fresh", IsUnlocked() && !dailySave->Value()->DailyLevelSave(clock->Now()));
}

Task<NextMenu> HomeLexicalIqButton::Open(CancellationToken token) {
    Emit(WantToShowLexicalIQPopupFromSplashMenu{});
    co_await popups->WaitForAllPopupsClosed(token);
    co_return std::nullopt;
}

void HomeDailyRewardButton::BeginVisit(CancellationToken token) {
    // A free spin can fall due while the player looks at the menu.
    spins->AvailabilityUpdate().Subscribe([this] { Refresh(); }).AddTo(token);
}

Task<NextMenu> HomeDailyRewardButton::FirstStep(CancellationToken token) {
    if (!HasFreeSpin()) co_return std::nullopt;
    if (IsTutorialDue(DailyRewardTutorialShownKey)) {
        co_await ShowTutorial("SplashMenu_DailyReward_Tutorial", DailyRewardTutorialShownKey, token);
    } else if (!Configuration().DisplayAutomaticallyPopup) {
        co_return std::nullopt;
    }
    co_return co_await Open(token);
}

Task<NextMenu> HomeDailyRewardButton::Open(CancellationToken token) {
    Emit(WantToShowDailyRewardPopupFromSplashMenu{});
    co_await popups->WaitForAllPopupsClosed(token);
    Refresh();
    co_return std::nullopt;
}

void HomeDailyRewardButton::Refresh() const {
    LockableHomeButton::Refresh();
    view->Set("free", HasFreeSpin());
}

Task<NextMenu> HomeProfileButton::FirstStep(CancellationToken token) {
    if (!IsTutorialDue(ProfileTutorialShownKey)) co_return std::nullopt;
    co_await ShowTutorial("SplashMenu_Profile_Tutorial", ProfileTutorialShownKey, token);
    co_return MenuType::ProfileMenu;
}

}  // namespace tessary::menus
