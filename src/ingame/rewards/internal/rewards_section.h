#pragma once

#include <string>
#include <string_view>

#include "framework/localization/localization_manager.h"
#include "meta/achievements/achievement.h"
#include "platform/engine/scene_component.h"
#include "ui/buttons/button.h"

namespace tessary::ingame {

/// "Popups/InGameRewardsPopup/NextGoalSectionExposer"
inline std::string RewardsSectionId(std::string_view name) {
    return "Popups/InGameRewardsPopup/" + std::string(name) + "SectionExposer";
}

/// A `RewardsSection`: a text, a bar and perhaps a button, under a coloured band.
class InGameRewardsPopupSectionContentExposer final : public SceneComponent {
public:
    ui::IButton& CollectButton() const { return Find("collectButton").Component<ui::IButton>(); }

    void SetDescription(std::string_view description) const { Set("description", description); }
    void UpdateProgress(int completedSteps, int totalSteps) const;
    /// Play time is written as a duration.
    void UpdateAchievementProgress(int completedSteps, const meta::TessaryAchievement& achievement) const;
    /// Fades it, then closes the gap that it leaves.
    Tween GetCloseAnimationSequence() const;

private:
    Inject<framework::ILocalizationManager> localization;
};

}  // namespace tessary::ingame
