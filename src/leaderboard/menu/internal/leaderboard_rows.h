/*
 * Defines what a row of the ranking exposes to code, the recycler type that manages such rows, and
 * the signal sent when the player taps their own. The model is built separately by
 * CreateItemModel, so the row needs no knowledge of the backend's user type.
 */
#pragma once

#include "leaderboard-bundle/ranked-list/individual_ranked_list.h"
#include "leaderboard-bundle/ranked-list/ranked_list.h"
#include "leaderboard/profile/profile_picture.h"
#include "leaderboard/profile/user_info.h"
#include "ui/buttons/button.h"

namespace tessary::leaderboard {

/// The player tapped their own row.
struct LocalUserClickedRankedItemModel {};

/// The QML `LeaderboardRow`.
class LeaderboardRankedRecyclerItemExposer : public leaderboard_bundle::RankedRecyclerItemExposer {
public:
    ProfilePictureContainerExposer& ProfilePictureImage() const {
        return picture.Component<ProfilePictureContainerExposer>();
    }
    ui::IButton& Button() const { return button.Component<ui::IButton>(); }

private:
    // The nodes are looked up by name, so these strings must match the names in the QML row.
    Node picture = Find("profilePicture");
    Node button = Find("button");
};

using LeaderboardRankedRecycler =
    ui::ItemAsyncRecycler<LeaderboardRankedRecyclerItemExposer, leaderboard_bundle::RankedItemModel>;

/// Throws for a score beyond 32 bits.
leaderboard_bundle::RankedItemModel CreateItemModel(const leaderboard_bundle::RankedUser& user,
                                                    const ProfileDefaultUserInfoService& defaults);

}  // namespace tessary::leaderboard
