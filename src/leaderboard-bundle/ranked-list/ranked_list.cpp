/*
 * Copies one RankedItemModel into the texts and properties of its row.
 */
#include "leaderboard-bundle/ranked-list/ranked_list.h"

namespace tessary::leaderboard_bundle {

void RankedRecyclerItemExposer::Show(int index, const RankedItemModel& model, bool isSticky) const {
    Set("position", index);
    Set("own", isSticky);
    RankText.SetText(std::to_string(model.Rank));
    DisplayNameText.SetText(model.DisplayName);
    // The plus sign goes before whatever the count is, so 5 gives "+5" and 0 gives "+0".
    RewardsType1Text.SetText("+" + std::to_string(model.RewardsType1Count));
    RewardsType2Text.SetText("+" + std::to_string(model.RewardsType2Count));
    ScoreText.SetText(std::to_string(model.Score));
}

}  // namespace tessary::leaderboard_bundle
