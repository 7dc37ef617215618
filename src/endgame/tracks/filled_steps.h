#pragma once

#include "endgame/tracks/game_rewards.h"

namespace tessary {
class IRandom;
}

namespace tessary::endgame {

struct FilledStep {
    endgame::Step Step;
    /// The star total that fills it, where the next step begins.
    int End = 0;
    /// Empty when the track ends there.
    std::optional<endgame::Step> Next;
};

/// The steps that going from `startStars` to `totalStars` fills, in order.
std::vector<FilledStep> StepsFilled(const IEndGameRewardsService& track, int startStars, int totalStars);

/// One of the step's rewards, by weight; the last one when none has any.
economy::Rewardable DrawReward(const Step& step, IRandom& random);

}  // namespace tessary::endgame
