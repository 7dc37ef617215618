#pragma once

#include <string>

#include "platform/engine/handles.h"
#include "ui/lists/recycler.h"

namespace tessary::leaderboard_bundle {

struct RankedItemModel {
    /// From 1.
    int Rank = 0;
    int Score = 0;
    int RewardsType1Count = 0;
    int RewardsType2Count = 0;
    std::string DisplayName;
    std::string ProfilePictureId;

    bool operator==(const RankedItemModel&) const = default;
};

/// The QML `RankedRow`. What a picture id means is the game's affair, so it fills the picture itself.
class RankedRecyclerItemExposer : public SceneComponent {
public:
    void Show(int index, const RankedItemModel& model, bool isSticky) const;

    Text RankText = Find("rankText");
    Text DisplayNameText = Find("displayNameText");
    Text RewardsType1Text = Find("rewardsType1Text");
    Text RewardsType2Text = Find("rewardsType2Text");
    Text ScoreText = Find("scoreText");
};

using RankedRecycler = ui::ItemAsyncRecycler<RankedRecyclerItemExposer, RankedItemModel>;

}  // namespace tessary::leaderboard_bundle
