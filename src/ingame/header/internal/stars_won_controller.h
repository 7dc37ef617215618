#pragma once

#include "framework/core/controller.h"
#include "ingame/flow/in_game_cues.h"
#include "ingame/header/level_display.h"

namespace tessary::ingame {

/// The stars won in this level: one per word of the grid, and one per full bar of bonus words.
class StarsWonController final : public AbstractController, public Emits<StarFound>, public IStarsWonController {
public:
    int TotalStarCount() const override { return validWordStarCount + bonusStarCount; }
    int BonusStarCount() const { return bonusStarCount; }
    bool FirstStarIsAlreadyWon() const { return TotalStarCount() > 0; }

    /// No stars, and the counter hidden.
    void Reset();
    void Load(int starCount, int bonusStars);
    Tween ShowStarBoxAnimation() const { return showCounter->GetSequenceFromPlayable(); }
    Tween GainStarAnimation(Vec2 position) override;
    Tween GainBonusStarAnimation() override;

private:
    void InitializeController() override;
    Tween Gain(int& count, Tween flight);
    void RefreshText() const { counter->SetText(std::to_string(TotalStarCount())); }

    int validWordStarCount = 0;
    int bonusStarCount = 0;

    Inject<Text> counter{"InGame/Header/StarCounter"};
    Inject<Timeline> showCounter{"InGame/Timelines/FirstStarWon"};
    Inject<Node> wordStarStart{"InGame/WordStarStart"};
    Inject<Timeline> wordStarFlight{"InGame/Timelines/AddStarFromGridWord"};
    Inject<Timeline> bonusStarFlight{"InGame/Timelines/AddStarFromBonus"};
    Inject<InGameSignalsExposer> signals;
};

}  // namespace tessary::ingame
