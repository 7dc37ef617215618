/*
 * Plays the menu's entrance in two parts, the opening and the bottom buttons, and fades the whole
 * menu in or out. Either part can be skipped, which leaves the menu looking as if it had played.
 * Reset puts both timelines back to their start and ends a running fade, so the menu can be opened
 * again.
 */
#include "endgame/menu/internal/end_game_timeline_service.h"

namespace tessary::endgame {
namespace {

constexpr double MenuFadeSeconds = 0.5;
constexpr int PraiseCount = 4;

// Both ways return a task, so callers await a skipped entrance just like a played one. Cancelling
// a played one also leaves it at its end, not halfway.
Task<> PlayOrSkip(const Timeline& timeline, bool play, const CancellationToken& token) {
    if (play) return timeline.PlayAsync(token, TimelineTaskCancelBehavior::StopAndSetEnd);
    timeline.EvaluateEnd();
    return {};
}

}  // namespace

void EndGameTimelineService::Reset() {
    // Before the alpha is set, or a fade still running would go on changing it.
    fade.Kill();
    menu->OpeningEndGame.EvaluateTime(0);
    menu->ShowBottomButtons.EvaluateTime(0);
    root->SetAlphaInteractableBlockRaycast(true);
}

void EndGameTimelineService::SetHeadline() const {
    const int index = level->CurrentLevelIndex();
    // The remainder runs through praises 1 to 4: level 3 gets number 4, level 4 gets number 1.
    root->Set("praise", localization->Get(Format("EndGameMenu_Praise_{0}", index % PraiseCount + 1)));
    root->Set("subtitle", level->IsDailyPuzzle() ? localization->Get("EndGameMenu_DailyPuzzleCompleted")
                                                 : localization->Get("EndGameMenu_LevelCompleted", "",
                                                                     localization->GetNumberStringFormat(index)));
    root->Set("score", "+" + localization->GetNumberStringFormat(level->LastGameResult().Score));
}

Task<> EndGameTimelineService::OpenMenuAnimation(bool playAnimation, CancellationToken token) const {
    return PlayOrSkip(menu->OpeningEndGame, playAnimation, token);
}

Task<> EndGameTimelineService::ShowBottomButtons(bool playAnimation, CancellationToken token) const {
    return PlayOrSkip(menu->ShowBottomButtons, playAnimation, token);
}

Task<> EndGameTimelineService::FadeMenuTask(bool fadeIn, CancellationToken token) {
    // One fade at a time: two opposite ones would both write the alpha.
    fade.Kill();
    fade = root->Fade(fadeIn, MenuFadeSeconds);
    return fade.Await(token);
}

}  // namespace tessary::endgame
