/*
 * Registers the rewards popup with its layout, the signal that opens it, its sections and the
 * header icon, all in one container.
 */
#include "ingame/rewards/internal/goal_sections.h"
#include "ingame/rewards/internal/rewards_icon_controller.h"
#include "menus/popups/popup_routes.h"

namespace tessary::ingame {

void InGameRewardsPopupInstaller::InstallBindings(Container& container) const {
    BindController<InGameRewardsPopupControllerV2>(container);
    menus::BindPopupLayout(container, menus::PopupType::InGameRewards, RewardsPopupId);
    menus::ShowPopupOn<WantToShowInGameRewardsPopup>(container, menus::PopupType::InGameRewards);

    BindController<InGameRewardsPopupAchievementsSectionController>(container);
    BindController<InGameRewardsPopupLeaderboardPeriodRewardSectionController>(container);
    InstallGoalSections(container);
    // The icon's controller is also bound under its two interfaces, through which other code can
    // ask about the tutorial and the gameplay's interactivity.
    BindController<InGameHeaderRewardsIconAndHomeButtonController, IInGameRewardsTutorialController,
                   gameplay_model::IActivityAccessorProvider>(container);
}

}  // namespace tessary::ingame
