/*
 * Walks a track to find the steps that a gain of stars fills, and draws one reward of a step by
 * weight.
 */
#include "endgame/tracks/filled_steps.h"

#include "platform/random.h"

namespace tessary::endgame {

std::vector<FilledStep> StepsFilled(const IEndGameRewardsService& track, int startStars, int totalStars) {
    std::vector<FilledStep> filled;
    int end = track.ZeroStarsFromNbStars(startStars);
    // With steps of 10 and 20 stars, going from 5 to 30 starts at 0 and fills both, with ends at
    // 10 and 30.
    for (auto step = track.GetCurrentStep(startStars); step && step->MaxStarsConfig <= totalStars - end;
         step = filled.back().Next) {
        end += step->MaxStarsConfig;
        filled.push_back({*step, end, track.GetCurrentStep(end)});
    }
    return filled;
}

economy::Rewardable DrawReward(const Step& step, IRandom& random) {
    int sum = 0;
    for (const EndGameReward& entry : step.Rewards) sum += entry.Percent;

    // With weights 30 and 70, a roll of 29 takes the first entry and a roll of 30 the second.
    int roll = random.Range(0, sum);
    for (const EndGameReward& entry : step.Rewards) {
        roll -= entry.Percent;
        if (roll < 0) return entry.Reward;
    }
    return step.Rewards.back().Reward;
}

}  // namespace tessary::endgame
