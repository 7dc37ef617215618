/*
 * Sets the title texts of a level and reveals them, at once or as a tween. Both setters go through
 * Reset first, so nothing of the previous title is left, and a show or a fade has to follow them.
 */
#include "ingame/header/internal/title_controller.h"

#include "ingame/internal/fast_forward.h"

namespace tessary::ingame {

void InGameTitleController::Reset() {
    // Both stay transparent until a grid fades them in.
    zone->SetAlpha(0);
    view.LevelNumber->SetAlpha(0);
    view.LevelNumber->SetActive(false);
    view.LevelNumber->SetText("");
    view.SubTheme->SetText("");
    view.SubTheme->SetScale(0);
}

void InGameTitleController::SetClassicLevelTitle(int levelIndex, const std::string& subThemeText) {
    Reset();
    view.LevelNumber->SetText(localization->Get("InGame_Header_Level_Text", "*Level {0}*", levelIndex));
    view.SubTheme->SetText(subThemeText);
}

void InGameTitleController::SetDailyPuzzleTitle(DateTime date) {
    Reset();
    // The number keeps the empty text from Reset, so a daily puzzle has its date alone.
    view.SubTheme->SetText(localization->GetDate(date));
}

Task<> InGameTitleController::ShowTitleInstant(bool firstEnterLevel, CancellationToken token) {
    view.LevelNumber->SetActive(true);
    return FastForward(Director(firstEnterLevel), std::move(token));
}

Tween InGameTitleController::ShowTitleAnimation(bool firstEnterLevel) const {
    const Timeline& director = Director(firstEnterLevel);
    // Runs while the sequence is being built, so the timeline is already at its start before the
    // tween plays.
    director.EvaluateTime(0);
    return Sequence()
        .AppendCallback([this] { view.LevelNumber->SetActive(true); })
        .Append(director.GetSequenceFromPlayable());
}

Tween InGameTitleController::FadeTitle(bool fadeIn, double duration) {
    const double alpha = fadeIn ? 1 : 0;
    // Join runs the two fades side by side: a duration of 0.5 takes 0.5 in all, not 1.
    return Sequence().Append(zone->FadeTo(alpha, duration)).Join(view.LevelNumber->FadeTo(alpha, duration));
}

}  // namespace tessary::ingame
