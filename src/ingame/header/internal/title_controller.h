#pragma once

#include "framework/localization/localization_manager.h"
#include "ingame/header/level_display.h"
#include "platform/engine/timeline.h"

namespace tessary::ingame {

/// The level's number in the header, and its sub-theme or date on the card of words.
class InGameTitleController final : public IInGameTitleController {
public:
    void Reset();
    void SetClassicLevelTitle(int levelIndex, const std::string& subTheme);
    void SetDailyPuzzleTitle(DateTime date);
    Task<> ShowTitleInstant(bool firstEnterLevel, CancellationToken token);

    void SetVisible(bool visible) override { levelNumber->SetActive(visible); }
    void SetBackgroundVisible(bool visible) override { zone->SetAlpha(visible ? 1 : 0); }
    Tween FadeTitle(bool fadeIn, double duration) override;

private:
    Inject<Text> levelNumber{"InGame/Header/LevelNumber"};
    Inject<Text> subTheme{"InGame/SubTheme"};
    Inject<Node> zone{"SubThemeAndWordsZone/CanvasGroup"};
    Inject<Timeline> firstEnterLevelTimeline{"InGame/Timelines/FirstEnterLevel"};
    Inject<Timeline> enterLevelTimeline{"InGame/Timelines/EnterLevel"};
    Inject<framework::ILocalizationManager> localization;
};

}  // namespace tessary::ingame
