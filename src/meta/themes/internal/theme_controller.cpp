/*
 * Keeps three things apart: the chosen id, which is saved; the current theme, which observers see;
 * and a preview, which is only painted. SetBackground changes the choice and either paints it at
 * once or leaves the painting to Animate, which also runs when the theme unlock popup is closing.
 * A preview leaves the choice alone unless EndTemporaryBackground is told to apply it. Fades run
 * on the upper image and hand over to Show, which settles the result in the lower one. A second
 * controller switches scene nodes for the green backdrop.
 */
#include "meta/themes/internal/theme_controller.h"

#include <stdexcept>

#include "platform/storage/preference_store.h"

namespace tessary::meta {
namespace {

constexpr double FadeSeconds = 0.5;

}  // namespace

void ThemeController::InitializeController() {
    // An unusable list is reported by the unlocks, and there is no theme to show.
    if (classic->empty()) return;
    SetBackground(SavedThemeId(static_cast<int>(CurrentConfig().size())), true);
    // The first value is skipped because the line above has already painted for it. Later values
    // repaint the chosen id from whichever list then applies.
    greenScreen->Skip(1).Subscribe([this] { SetBackground(chosenId, true); }).AddTo(Disposable);
    popupStates->Where([](const menus::PopupState& state) { return state.IsClosing(menus::PopupType::ThemeUnlock); })
        .Subscribe([this] { Animate(); })
        .AddTo(Disposable);
    // This check waits for loading to complete because ThemeUnlocked reads the purchases, which
    // are empty until their own start-up step. Run earlier, it could replace a theme the player
    // has bought.
    loadingCompleted->First().Subscribe([this] { FallBackToOwnedTheme(); }).AddTo(Disposable);
}

const ThemeList& ThemeController::CurrentConfig() const {
    return greenScreen->Value() ? *greenScreenThemes : *classic;
}

std::optional<ColorsAndBackGround> ThemeController::GetThemeById(int id) const {
    // Ids double as positions in the list: with 5 themes, 0 to 4 are valid and 5 gives no theme.
    if (id < 0 || id >= std::ssize(CurrentConfig())) return std::nullopt;
    return CurrentConfig()[id];
}

void ThemeController::SetBackground(int id, bool apply) {
    // An id outside the list throws here, before the choice or the stored preference has changed.
    const ColorsAndBackGround& theme = CurrentConfig().at(id);
    chosenId = id;
    PrefsHelper::SetAndSaveInt(CurrentBackgroundKey, id);
    // Without apply, currentTheme keeps the old theme, and that difference is what later makes
    // Animate start a fade.
    if (!apply) return;
    currentTheme.Set(theme);
    Show(theme);
}

void ThemeController::SetTemporaryBackground(int id) {
    if (id < 0 || greenScreen->Value()) return;
    AnimateChangeTheme(CurrentConfig().at(id));
    // Recorded after the call above, so an id that throws there is not taken for a running
    // preview.
    previewedId = id;
}

void ThemeController::EndTemporaryBackground(bool apply) {
    // Taking the id out first makes a second call do nothing until another preview has started.
    const std::optional<int> previewed = std::exchange(previewedId, std::nullopt);
    if (!previewed) return;
    if (apply) {
        SetBackground(*previewed, false);
        // Nothing is painted here: the preview is already on screen, or its running fade will end
        // in Show.
        currentTheme.Set(CurrentConfig()[chosenId]);
    } else if (fade.IsActive()) {
        FadeBack(CurrentConfig()[chosenId]);
    } else {
        // The preview's fade has ended, so Show has already put it into the lower image, and the
        // chosen theme has to fade in over it.
        AnimateChangeTheme(CurrentConfig()[chosenId]);
    }
}

void ThemeController::Animate() {
    if (currentTheme.Value().Id == chosenId) return;
    currentTheme.Set(CurrentConfig()[chosenId]);
    AnimateChangeTheme(currentTheme.Value());
}

ThemeProgression ThemeController::ThemeUnlocked(const ColorsAndBackGround& theme) const {
    // The order matters: free and purchased themes return before the star lookup, which throws
    // when it finds no requirement for a theme.
    if (theme.UnlockCondition == ThemeUnlockCondition::Free) return {.Unlocked = true};
    if (save->CurrentSave().Value().ThemeIsPurchased(theme)) return {.Unlocked = true, .Purchased = true};

    const std::optional<int> goal = unlocks->GetRequiredStarsToUnlock(theme);
    if (!goal) throw std::runtime_error("Cannot find the theme in ThemeController");
    const int stars = currencies->Balance(economy::CurrencyType::Stars);
    // With a goal of 30 and 12 stars the theme stays locked and reports 12 of 30; at exactly 30 it
    // unlocks.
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
        // Keeps the highest requirement the stars can meet: with 25 stars and requirements of 0,
        // 10, 20 and 40, the theme at 20 wins. On a tie the later theme replaces the earlier one.
        if (requirement < bestRequirement || requirement > stars) continue;
        bestId = theme.Id;
        bestRequirement = requirement;
    }
    SetBackground(bestId, true);
}

void ThemeController::Show(const ColorsAndBackGround& theme) {
    // A fade left running would go on to paint its own theme over this one.
    fade.Kill();
    newBackgroundImage->SetActive(false);
    SetToHighlight(theme);
    // Before a green backdrop the landscape would only cost drawing.
    backgroundImage->SetPicture(greenScreen->Value() ? "" : theme.BackgroundName);
    SetBackgroundEffect(*backgroundImage, theme);
    SetParticleSystem(theme);
}

void ThemeController::AnimateChangeTheme(const ColorsAndBackGround& theme) {
    // The previous change is finished rather than dropped, so that its theme settles in the lower
    // image before the upper one is reused.
    fade.Complete();
    SetToHighlight(theme);
    // What moved over the old landscape would only stand in front of the new one.
    if (content) std::exchange(content, Node{}).Destroy();
    newBackgroundImage->SetPicture(theme.BackgroundName);
    SetBackgroundEffect(*newBackgroundImage, theme);
    newBackgroundImage->SetAlpha(0);
    newBackgroundImage->SetActive(true);
    // The theme is captured by value because it is read only when the fade ends, and Animate
    // passes a reference into currentTheme, which may have changed by then.
    fade = newBackgroundImage->FadeTo(1, FadeSeconds).OnComplete([this, theme] { Show(theme); });
}

// The chosen landscape still lies under the preview that fades in: fading the preview out again shows the same
// frames as fading the chosen one in afresh, without drawing it a second time while the first is still held.
void ThemeController::FadeBack(const ColorsAndBackGround& theme) {
    // Completing the fade instead would run Show for the preview that is being abandoned.
    fade.Kill();
    SetToHighlight(theme);
    newBackgroundImage->SetAlpha(1);
    fade = newBackgroundImage->FadeTo(0, FadeSeconds).OnComplete([this, theme] {
        // As after any change, the hidden landscape holds the one beneath, which costs nothing more.
        newBackgroundImage->SetPicture(theme.BackgroundName);
        Show(theme);
    });
}

void ThemeController::SetToHighlight(const ColorsAndBackGround& theme) const {
    const CommonColorsAndSprites& letters = theme.CommonColorsAndSprites();
    for (const Node* graphic : graphicToHighlight) {
        graphic->Set("color", theme.SuperHighLightColor);
        graphic->Set("normalTextColor", letters.NormalTextColor);
        graphic->Set("highlightTextColor", letters.HighLightTextColor);
    }
}

void ThemeController::SetParticleSystem(const ColorsAndBackGround& theme) {
    if (content) std::exchange(content, Node{}).Destroy();
    if (greenScreen->Value()) return;
    // The node's name derives from the picture's: a background named Lake asks for Lake_content.
    content = backgroundCanvas->Call("makeContent", {theme.BackgroundName + "_content"}).AsNode();
}

void GreenBackgroundController::InitializeController() {
    Subscribe([this](bool green) {
        greenBackground->SetActive(green);
        for (const Node* hidden : hiddenTransform) hidden->SetActive(!green);
        // Whatever lets the backdrop through would be keyed out with it.
        for (const Node* image : forceAlpha1Images) image->SetAlpha(1);
    }).AddTo(Disposable);
}

}  // namespace tessary::meta
