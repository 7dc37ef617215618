#include "gameplay/grid/internal/grid_tutorials_service.h"

namespace tessary::gameplay {

constexpr double HandFadeDuration = 0.3;
constexpr double HandPause = 0.7;
constexpr double HandSecondsPerLetter = 0.5;

void WordSearchGridTutorialsService::ShowTutorialMessageZone(const std::string& tutorialText) {
    // A message that is up stays as it is. The last lesson's has faded out by the time its word has been celebrated,
    // so the next lesson shows.
    if (!messageZone->IsVisible()) messageZone->Show(tutorialText);
}

void WordSearchGridTutorialsService::HighlightLetters(const std::vector<Node>& letters) {
    greyZone->ClearMaskHoles();
    greyZone->SetZonePositionAndSize(letters);
    greyZone->CreateMaskHoleLine(letters);
    greyZone->Show(false, true);

    // The grid moves when the window is resized.
    EveryUpdate()
        .Where(
            [tile = letters.back(), at = letters.back().Position()] { return (tile.Position() - at).Length() > 0.5; })
        .First()
        .Subscribe([this, letters] {
            SwipeWordAnimation(letters);
            HighlightLetters(letters);
        })
        .AddTo(followLetters.Renew());
}

void WordSearchGridTutorialsService::SwipeWordAnimation(const std::vector<Node>& letters) {
    handAnimation.Kill();
    hand->Reset();
    hand->ActivateHand(true);
    const double swipeDuration = static_cast<double>(letters.size()) * HandSecondsPerLetter;
    handAnimation = Sequence()
                        .AppendInterval(HandPause)
                        .AppendCallback([this, first = letters.front()] { hand->SetPositionRelativeToContext(first); })
                        .Append(hand->Fade(true, HandFadeDuration))
                        .Append(hand->MoveAnimation({letters.front(), letters.back()}, swipeDuration, 0))
                        .Append(hand->Fade(false, HandFadeDuration))
                        .SetLoops(-1);
}

void WordSearchGridTutorialsService::HideTutorials() {
    followLetters.Cancel();
    // The hand and the zone are shared with other tutorials: only take down what is ours.
    if (!handAnimation.IsActive()) return;
    handAnimation.Kill();
    messageZone->Hide();
    const auto fadeZone = [this](double alpha) { greyZone->SetAlpha(alpha); };
    handAnimation = Sequence()
                        .Append(hand->Fade(false, HandFadeDuration))
                        .Join(Tween::FromTo(1.0, 0.0, HandFadeDuration, fadeZone))
                        .OnComplete([this] {
                            hand->ActivateHand(false);
                            greyZone->Hide();
                        });
}

}  // namespace tessary::gameplay
