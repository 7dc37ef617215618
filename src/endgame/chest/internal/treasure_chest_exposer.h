/*
 * Binds the chest's nodes and timelines in the scene by name, for the controllers to show and
 * animate.
 */
#pragma once

#include "platform/engine/timeline.h"

namespace tessary::endgame {

// Both chest controllers inject the exposer under this id, so they work on the same scene object.
inline constexpr const char* TreasureChestId = "InGame/BonusButton/TreasureChest";

/// The `TreasureChest` in the footer.
class InGameTreasureChestExposer : public SceneComponent {
public:
    Node Button = Find("button");
    Node CoinAnimationEndPosition = Find("mouth");
    Template FlyingCoin = Find("flyingCoin");
    Timeline ShowChestTimeline = Find("showChest");
    Timeline HideChestTimeline = Find("hideChest");
    Timeline OpenChestTimeline = Find("openLid");
    Timeline CloseChestTimeline = Find("closeLid");
    Timeline CoinArrivedInChestTimeline = Find("coinsArrived");
};

}  // namespace tessary::endgame
