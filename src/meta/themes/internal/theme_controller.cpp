#include "meta/themes/internal/theme_controller.h"

#include <stdexcept>

#include "platform/storage/preference_store.h"

namespace tessary::meta {
namespace {

constexpr double FadeSeconds = 0.5;

}  // namespace

void ThemeController::InitializeController() {
    SetBackground(SavedTheme().Id, true);
    popupStates->Where([](const menus::PopupState& state) { return state.IsClosing(menus::PopupType::ThemeUnlock); })
        .Subscribe([this] { Animate(); })
        .AddTo(Disposable);
    loadingCompleted->First().Subscribe([this] { FallBackToOwnedTheme(); }).AddTo(Disposable);
}

std::optional<ColorsAndBackGround> ThemeController::GetThemeById(int id) const {
    if (id < 0 || id >= std::ssize(AllThemes())) return std::nullopt;
    return AllThemes()[id];
}

void ThemeController::SetBackground(int id, bool apply) {
    const ColorsAndBackGround& theme = AllThemes().at(id);
    chosenId = id;
    PrefsHelper::SetAndSaveInt(CurrentBackgroundKey, id);
    if (!apply) return;
    currentTheme.Set(theme);
    Show(theme);
}

void ThemeController::SetTemporaryBackground(int id) {
    if (id < 0 || greenScreen->Value()) return;
    FadeTo(AllThemes().at(id));
    previewedId = id;
}

void ThemeController::EndTemporaryBackground(bool apply) {
    const std::optional<int> previewed = std::exchange(previewedId, std::nullopt);
    if (!previewed) return;
    if (apply) {
        SetBackground(*previewed, false);
        currentTheme.Set(AllThemes()[chosenId]);
    } else {
        FadeTo(AllThemes()[chosenId]);
    }
}

void ThemeController::Animate() {
    if (currentTheme.Value().Id == chosenId) return;
    currentTheme.Set(AllThemes()[chosenId]);
    FadeTo(currentTheme.Value());
}

ThemeProgression ThemeController::ThemeUnlocked(const ColorsAndBackGround& theme) const {
    if (theme.UnlockCondition == ThemeUnlockCondition::Free) return {.Unlocked = true};
    if (save->CurrentSave().Value().ThemeIsPurchased(theme)) return {.Unlocked = true, .Purchased = true};

    const std::optional<int> goal = unlocks->GetRequiredStarsToUnlock(theme);
    if (!goal) throw std::runtime_error("Cannot find the theme in ThemeController");
    const int stars = currencies->Balance(economy::CurrencyType::Stars);
    return {.Unlocked = stars >= *goal, .Goal = *goal, .Progression = stars};
}

int ThemeController::UnlockCoinsCost(const ColorsAndBackGround&) const {
    return config->GetIntValue(levels::DefaultConfigKeys::UnlockThemeGoldCoinsValue);
}

void ThemeController::FallBackToOwnedTheme() {
    if (ThemeUnlocked(currentTheme.Value()).Unlocked) return;

    const int stars = currencies->Balance(economy::CurrencyType::Stars);
    int bestId = 0;
    int bestRequirement = 0;
    for (const ColorsAndBackGround& theme : AllThemes()) {
        const int requirement = unlocks->GetRequiredStarsToUnlock(theme).value_or(0);
        if (requirement < bestRequirement || requirement > stars) continue;
        bestId = theme.Id;
        bestRequirement = requirement;
    }
    SetBackground(bestId, true);
}

void ThemeController::Show(const ColorsAndBackGround& theme) {
    fade.Kill();
    backgroundImage->SetPicture(theme.BackgroundName);
    newBackgroundImage->SetActive(false);
    SetToHighlight(theme);
}

void ThemeController::FadeTo(const ColorsAndBackGround& theme) {
    fade.Complete();
    SetToHighlight(theme);
    newBackgroundImage->SetPicture(theme.BackgroundName);
    newBackgroundImage->SetAlpha(0);
    newBackgroundImage->SetActive(true);
    fade = newBackgroundImage->FadeTo(1, FadeSeconds).OnComplete([this, theme] { Show(theme); });
}

void ThemeController::SetToHighlight(const ColorsAndBackGround& theme) const {
    for (const Node* graphic : graphicToHighlight) graphic->Set("color", theme.SuperHighLightColor);
}

void GreenBackgroundController::InitializeController() {
    Subscribe([this](bool green) { greenBackground->SetActive(green); }).AddTo(Disposable);
}

}  // namespace tessary::meta
