/*
 * Finds the place of a star total on a track by walking it from the first step. `Locate` does the
 * walk with the help of `After`, and the queries by stars read the step or its start from the
 * result. The constructor refuses tracks on which that walk could not end.
 */
#include "endgame/tracks/game_rewards.h"

#include <algorithm>
#include <stdexcept>

namespace tessary::endgame {
namespace {

// Callers get a copy, so they hold no pointer into `steps` when the track is assigned anew.
std::optional<Step> CopyOf(const Step* step) {
    return step ? std::optional(*step) : std::nullopt;
}

}  // namespace

GameRewards::GameRewards(const GameRewardsJson& configJson,
                         const economy::IRewardablesController& rewardablesController)
    : stepsLoop(configJson.StepsLoop) {
    for (const StepJson& step : configJson.Steps) {
        if (step.MaxStars < 0) throw std::invalid_argument("A step takes a negative number of stars");
        steps.push_back({step.Id, step.MaxStars, rewardablesController.GetRewardables(step.Rewards)});
    }
    if (steps.empty()) throw std::invalid_argument("The track has no step");
    // This has to come before the next check, which steps back from the end by `stepsLoop`.
    if (stepsLoop < 0 || stepsLoop > std::ssize(steps))
        throw std::invalid_argument("The loop is longer than the track");
    // Each lap of the loop has to use up stars, or `Locate` would circle for ever.
    if (std::any_of(steps.end() - stepsLoop, steps.end(), [](const Step& step) { return step.MaxStarsConfig == 0; })) {
        throw std::invalid_argument("A step of the loop takes no stars");
    }
}

// Throws std::out_of_range while the track has no steps.
Step GameRewards::FirstStep() const {
    return steps.at(0);
}

std::optional<Step> GameRewards::GetCurrentStep(int nbStars) const {
    return CopyOf(Locate(nbStars).step);
}

std::optional<Step> GameRewards::GetNextStep(int id) const {
    return CopyOf(After(id));
}

int GameRewards::ZeroStarsFromNbStars(int nbStars) const {
    return Locate(nbStars).start;
}

int GameRewards::MaxStarsStepFromStars(int nbStars) const {
    const auto [step, start] = Locate(nbStars);
    return step ? start + step->MaxStarsConfig : 0;
}

// Steps are chained by id, not by position. With ids 1, 2, 3 and a loop of 2, no id 4 follows 3,
// so index 3 - 2 = 1 leads back to id 2.
const Step* GameRewards::After(int id) const {
    if (const auto next = std::ranges::find(steps, id + 1, &Step::Id); next != steps.end()) return &*next;
    return stepsLoop > 0 ? &steps[steps.size() - stepsLoop] : nullptr;
}

// With steps of 10 and 20 stars, a total of 10 is not below 10, so the walk moves on and returns
// the second step with start 10.
GameRewards::Place GameRewards::Locate(int nbStars) const {
    int start = 0;
    for (const Step* step = steps.empty() ? nullptr : &steps.front(); step; step = After(step->Id)) {
        if (nbStars - start < step->MaxStarsConfig) return {step, start};
        start += step->MaxStarsConfig;
    }
    return {nullptr, nbStars};
}

}  // namespace tessary::endgame
