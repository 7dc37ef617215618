#pragma once

#include <string_view>

#include "platform/engine/scene_component.h"

namespace tessary::ingame {

/// A `RewardsIcon`, which shows one of three pictures.
class InGameHeaderRewardsIconExposer final : public SceneComponent {
public:
    void ShowGift() const { Set("look", "DailyReward"); }

    /// `progress` fills the ring, from 0 to 1.
    void ShowMission(std::string_view missionIcon, double progress) const {
        Set("missionIcon", missionIcon);
        Set("missionProgress", progress);
        Set("look", "Mission");
    }

    /// Dimmed, as nothing waits.
    void ShowAchievement() const { Set("look", "Achievement"); }
};

}  // namespace tessary::ingame
