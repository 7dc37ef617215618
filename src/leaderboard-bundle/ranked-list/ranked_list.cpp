#include "leaderboard-bundle/ranked-list/ranked_list.h"

namespace tessary::leaderboard_bundle {

void RankedRecyclerItemExposer::Show(int index, const RankedItemModel& model, bool isSticky) const {
    Set("position", index);
    Set("own", isSticky);
    rankText.SetText(std::to_string(model.Rank));
    displayNameText.SetText(model.DisplayName);
    rewardsType1Text.SetText("+" + std::to_string(model.RewardsType1Count));
    rewardsType2Text.SetText("+" + std::to_string(model.RewardsType2Count));
    scoreText.SetText(std::to_string(model.Score));
}

}  // namespace tessary::leaderboard_bundle
