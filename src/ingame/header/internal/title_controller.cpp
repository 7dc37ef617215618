#include "ingame/header/internal/title_controller.h"

#include "ingame/internal/fast_forward.h"

namespace tessary::ingame {

void InGameTitleController::Reset() {
    // Both stay transparent until a grid fades them in.
    zone->SetAlpha(0);
    levelNumber->SetAlpha(0);
    levelNumber->SetActive(false);
    levelNumber->SetText("");
    subTheme->SetText("");
    subTheme->SetScale(0);
}

void InGameTitleController::SetClassicLevelTitle(int levelIndex, const std::string& subThemeText) {
    Reset();
    levelNumber->SetText(localization->Get("InGame_Header_Level_Text", "*Level {0}*", levelIndex));
    subTheme->SetText(subThemeText);
}

void InGameTitleController::SetDailyPuzzleTitle(DateTime date) {
    Reset();
    subTheme->SetText(localization->GetDate(date));
}

Task<> InGameTitleController::ShowTitleInstant(bool firstEnterLevel, CancellationToken token) {
    levelNumber->SetActive(true);
    return FastForward(firstEnterLevel ? *firstEnterLevelTimeline : *enterLevelTimeline, std::move(token));
}

Tween InGameTitleController::FadeTitle(bool fadeIn, double duration) {
    const double alpha = fadeIn ? 1 : 0;
    return Sequence().Append(zone->FadeTo(alpha, duration)).Join(levelNumber->FadeTo(alpha, duration));
}

}  // namespace tessary::ingame
