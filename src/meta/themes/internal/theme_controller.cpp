#include "meta/themes/internal/theme_controller.h"

#include <stdexcept>

#include "platform/storage/preference_store.h"

namespace tessary::meta {
namespace {

constexpr double FadeSeconds = 0.5;

/// The same themes with one highlight, because the greenish ones would be keyed out with the backdrop.
const std::vector<ColorsAndBackGround>& GreenScreenThemes() {
    static const auto themes = [] {
        std::vector<ColorsAndBackGround> all = AllThemes();
        for (ColorsAndBackGround& theme : all) theme.SuperHighLightColor = "#2479ff";
        return all;
    }();
    return themes;
}

}  // namespace

void ThemeController::InitializeController() {
    SetBackground(SavedTheme().Id, true);
    greenScreen->Skip(1).Subscribe([this] { SetBackground(chosenId, true); }).AddTo(Disposable);
    popupStates->Where([](const menus::PopupState& state) { return state.IsClosing(menus::PopupType::ThemeUnlock); })
        .Subscribe([this] { Animate(); })
        .AddTo(Disposable);
    loadingCompleted->First().Subscribe([this] { FallBackToOwnedTheme(); }).AddTo(Disposable);
}

const std::vector<ColorsAndBackGround>& ThemeController::CurrentConfig() const {
    return greenScreen->Value() ? GreenScreenThemes() : AllThemes();
}

std::optional<ColorsAndBackGround> ThemeController::GetThemeById(int id) const {
    if (id < 0 || id >= std::ssize(CurrentConfig())) return std::nullopt;
    return CurrentConfig()[id];
}

void ThemeController::SetBackground(int id, bool apply) {
    const ColorsAndBackGround& theme = CurrentConfig().at(id);
    chosenId = id;
    PrefsHelper::SetAndSaveInt(CurrentBackgroundKey, id);
    if (!apply) return;
    currentTheme.Set(theme);
    Show(theme);
}

void ThemeController::SetTemporaryBackground(int id) {
    if (id < 0 || greenScreen->Value()) return;
    AnimateChangeTheme(CurrentConfig().at(id));
    previewedId = id;
}

void ThemeController::EndTemporaryBackground(bool apply) {
    const std::optional<int> previewed = std::exchange(previewedId, std::nullopt);
    if (!previewed) return;
    if (apply) {
        SetBackground(*previewed, false);
        currentTheme.Set(CurrentConfig()[chosenId]);
    } else {
        AnimateChangeTheme(CurrentConfig()[chosenId]);
    }
}

void ThemeController::Animate() {
    if (currentTheme.Value().Id == chosenId) return;
    currentTheme.Set(CurrentConfig()[chosenId]);
    AnimateChangeTheme(currentTheme.Value());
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
    for (const ColorsAndBackGround& theme : CurrentConfig()) {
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

void ThemeController::AnimateChangeTheme(const ColorsAndBackGround& theme) {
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
    Subscribe([this](bool green) {
        greenBackground->SetActive(green);
        for (const Node* hidden : hiddenTransform) hidden->SetActive(!green);
    }).AddTo(Disposable);
}

}  // namespace tessary::meta
