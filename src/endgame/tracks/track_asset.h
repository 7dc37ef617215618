#pragma once

#include <string_view>

#include "endgame/tracks/game_rewards.h"

namespace tessary {
class IAssets;
}

namespace tessary::endgame {

inline constexpr const char* GiftTrackAsset = "data/rewards/EndGameRewardsNoThemes.json";
inline constexpr const char* ThemeTrackAsset = "data/rewards/EndGameRewardsThemes.json";

/// Throws when the asset is missing or is no track.
GameRewards LoadTrack(const IAssets& assets, std::string_view key, const economy::IRewardablesController& rewardables);

}  // namespace tessary::endgame
