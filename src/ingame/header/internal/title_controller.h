/*
 * Holds the title of a level: a number in the header, and a sub-theme or date in a zone of its
 * own. The number depends on both its active flag and its alpha, while the zone is governed here
 * by alpha alone. The title is set first and shown afterwards, since setting it resets both.
 */
#pragma once

#include "framework/localization/localization_manager.h"
#include "ingame/header/level_display.h"
#include "platform/engine/timeline.h"

namespace tessary::ingame {

struct InGameTitleExposer {
    Inject<Text> LevelNumber{"InGame/Header/LevelNumber"};
    Inject<Text> SubTheme{"InGame/SubTheme"};
    Inject<Timeline> FirstEnterLevelDirector{"InGame/Timelines/FirstEnterLevel"};
    Inject<Timeline> EnterLevelDirector{"InGame/Timelines/EnterLevel"};
};

/// The level's number in the header, and its sub-theme or date on the card of words.
class InGameTitleController final : public IInGameTitleController {
public:
    void Reset();
    void SetClassicLevelTitle(int levelIndex, const std::string& subTheme);
    void SetDailyPuzzleTitle(DateTime date);
    Task<> ShowTitleInstant(bool firstEnterLevel, CancellationToken token);
    /// The same at its own pace.
    Tween ShowTitleAnimation(bool firstEnterLevel) const;
    // Fades the zone alone and leaves the number as it is, unlike FadeTitle.
    Tween HideTitleAnimation(double duration) const { return zone->FadeTo(0, duration); }

    // Switches the active flag and not the alpha, so straight after Reset the number stays
    // transparent even when this is given true.
    void SetVisible(bool visible) override { view.LevelNumber->SetActive(visible); }
    void SetBackgroundVisible(bool visible) override { zone->SetAlpha(visible ? 1 : 0); }
    Tween FadeTitle(bool fadeIn, double duration) override;

private:
    const Timeline& Director(bool firstEnterLevel) const {
        return firstEnterLevel ? *view.FirstEnterLevelDirector : *view.EnterLevelDirector;
    }

    InGameTitleExposer view;
    Inject<Node> zone{"SubThemeAndWordsZone/CanvasGroup"};
    Inject<framework::ILocalizationManager> localization;
};

}  // namespace tessary::ingame
