/*
 * Reads the text of a track and builds a `GameRewards` from it, whose constructor validates the
 * steps; exceptions pass through to the caller.
 */
#include "endgame/tracks/track_asset.h"

#include <stdexcept>

#include "platform/engine/services.h"

namespace tessary::endgame {

GameRewards LoadTrack(const IAssets& assets, std::string_view key, const economy::IRewardablesController& rewardables) {
    const std::optional<std::string> text = assets.Read(key);
    if (!text) throw std::runtime_error("The file is missing");
    return {DeserializeJson<GameRewardsJson>(*text), rewardables};
}

}  // namespace tessary::endgame
