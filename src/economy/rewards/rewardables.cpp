/*
 * Builds a weighted table one line at a time; the percent of a line that gets dropped is not
 * spread over the others.
 */
#include "economy/rewards/rewardables.h"

namespace tessary::economy {

std::vector<RewardableProbability> IRewardablesController::GetRewardables(
    const std::vector<RewardableProbabilityJson>& table) const {
    std::vector<RewardableProbability> built;
    for (const RewardableProbabilityJson& line : table) {
        if (Rewardable reward = GetRewardable(line.Reward)) built.push_back({line.Percent, std::move(reward)});
    }
    return built;
}

}  // namespace tessary::economy
