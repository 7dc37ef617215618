/*
 * Keeps the star counts of a level and builds the tweens that show a gain. A gain changes the
 * counts and emits StarFound as soon as its tween is built, while the text is rewritten later,
 * when one of two signals arrives. Load and Reset do both at once.
 */
#include "ingame/header/internal/stars_won_controller.h"

namespace tessary::ingame {
namespace {

/// A star that is still in the air gives way to the new one.
Tween Restart(Timeline flight) {
    // The interval lasts as long as the timeline, so that whatever is appended after this waits
    // for the flight to end.
    return Sequence()
        .AppendCallback([flight] {
            flight.Stop();
            flight.Play();
        })
        .AppendInterval(flight.Duration());
}

}  // namespace

void StarsWonController::InitializeController() {
    Merge(signals->On(InGameSignal::MustUpdateCurrentLevelStarCountSignal),
          signals->On(InGameSignal::AddStarFromBonusAnimationCompleteSignal))
        .Subscribe([this] { RefreshText(); })
        .AddTo(Disposable);
}

void StarsWonController::Reset() {
    Load(0, 0);
    view.FirstStarWonDirector->Stop();
    view.FirstStarWonDirector->EvaluateTime(0);
}

void StarsWonController::Load(int starCount, int bonusStars) {
    SetCounts(starCount, bonusStars);
    RefreshText();
}

void StarsWonController::SetCounts(int starCount, int bonusStars) {
    validWordStarCount = starCount;
    bonusStarCount = bonusStars;
    Emit(StarFound{TotalStarCount()});
}

Tween StarsWonController::GainStarAnimation(Vec2 position) {
    const auto placeStart = [start = *view.WordStarStart, position] { start.SetPosition(position); };
    // Built before GainStar, because WithStarBox reads the total: at 0 the box animation joins in,
    // while after the gain a total of 1 would leave it out.
    const Tween animation =
        WithStarBox(Sequence().AppendCallback(placeStart).Append(Restart(*view.AddStarFromGridWordFoundDirector)));
    GainStar();
    return animation;
}

Tween StarsWonController::GainBonusStarAnimation() {
    const Tween animation = WithStarBox(Restart(*view.AddStarFromBonusCompletionDirector));
    GainBonusStar();
    return animation;
}

Tween StarsWonController::WithStarBox(const Tween& flight) const {
    return FirstStarIsAlreadyWon() ? flight : flight.Insert(0, ShowStarBoxAnimation());
}

}  // namespace tessary::ingame
