#include "ingame/header/internal/stars_won_controller.h"

namespace tessary::ingame {
namespace {

/// A star that is still in the air gives way to the new one.
Tween Restart(Timeline flight) {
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
    showCounter->Stop();
    showCounter->EvaluateTime(0);
}

void StarsWonController::Load(int starCount, int bonusStars) {
    validWordStarCount = starCount;
    bonusStarCount = bonusStars;
    Emit(StarFound{TotalStarCount()});
    RefreshText();
}

Tween StarsWonController::GainStarAnimation(Vec2 position) {
    const auto placeStart = [start = *wordStarStart, position] { start.SetPosition(position); };
    return Gain(validWordStarCount, Sequence().AppendCallback(placeStart).Append(Restart(*wordStarFlight)));
}

Tween StarsWonController::GainBonusStarAnimation() {
    return Gain(bonusStarCount, Restart(*bonusStarFlight));
}

Tween StarsWonController::Gain(int& count, Tween flight) {
    const Tween animation = Sequence().Append(flight);
    if (!FirstStarIsAlreadyWon()) animation.Join(ShowStarBoxAnimation());
    ++count;
    Emit(StarFound{TotalStarCount()});
    return animation;
}

}  // namespace tessary::ingame
