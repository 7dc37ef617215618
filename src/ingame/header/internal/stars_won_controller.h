/*
 * Holds the two star counts of a level, with the text and the tweens that show them. Each change
 * of the counts goes through SetCounts, which also emits the total, so listeners hear of a star
 * before the number on screen changes. The total is added up on demand and not stored.
 */
#pragma once

#include "framework/core/controller.h"
#include "ingame/flow/in_game_cues.h"
#include "ingame/header/level_display.h"

namespace tessary::ingame {

struct StarsWonExposer {
    Inject<Text> Counter{"InGame/Header/StarCounter"};
    Inject<Node> WordStarStart{"InGame/WordStarStart"};
    Inject<Timeline> FirstStarWonDirector{"InGame/Timelines/FirstStarWon"};
    Inject<Timeline> AddStarFromGridWordFoundDirector{"InGame/Timelines/AddStarFromGridWord"};
    Inject<Timeline> AddStarFromBonusCompletionDirector{"InGame/Timelines/AddStarFromBonus"};
};

/// The stars won in this level: one per word of the grid, and one per full bar of bonus words.
class StarsWonController final : public AbstractController, public Emits<StarFound>, public IStarsWonController {
public:
    int TotalStarCount() const override { return validWordStarCount + bonusStarCount; }
    int ValidWordStarCount() const { return validWordStarCount; }
    int BonusStarCount() const { return bonusStarCount; }
    bool FirstStarIsAlreadyWon() const { return TotalStarCount() > 0; }

    /// No stars, and the counter hidden.
    void Reset();
    // Rewrites the text itself, unlike a gain, which leaves that to the signals.
    void Load(int starCount, int bonusStars);
    // Leaves the text alone. From counts of 2 and 1 it goes to 3 and 1, and StarFound carries 4.
    void GainStar() { SetCounts(validWordStarCount + 1, bonusStarCount); }
    void GainBonusStar() { SetCounts(validWordStarCount, bonusStarCount + 1); }

    Tween ShowStarBoxAnimation() const { return view.FirstStarWonDirector->GetSequenceFromPlayable(); }
    // With no star won it gives an empty sequence, so the caller can chain the result either way.
    // The total is read when this is called, so Load has to come first.
    Tween FirstStarWonAnimationIfNeeded() const {
        return FirstStarIsAlreadyWon() ? ShowStarBoxAnimation() : Sequence();
    }
    Tween GainStarAnimation(Vec2 position) override;
    Tween GainBonusStarAnimation() override;

private:
    void InitializeController() override;
    void SetCounts(int starCount, int bonusStars);
    /// The first star brings the counter with it.
    Tween WithStarBox(const Tween& flight) const;
    void RefreshText() const { view.Counter->SetText(std::to_string(TotalStarCount())); }

    int validWordStarCount = 0;
    int bonusStarCount = 0;

    StarsWonExposer view;
    Inject<InGameSignalsExposer> signals;
};

}  // namespace tessary::ingame
