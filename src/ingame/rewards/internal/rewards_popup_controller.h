/*
 * Declares the rewards popup's controller, its layout path and the signal that asks for it.
 * Showing goes through the signal, which the installer routes to the popup, while closing goes
 * straight to the base class.
 */
#pragma once

#include "ingame/rewards/internal/achievements_section_controller.h"
#include "menus/popups/popup_with_back_button_controller.h"
#include "meta/missions/missions_progression.h"

namespace tessary::ingame {

// The installer gives this same path to the layout binding, so the controller and the layout must
// share it.
inline constexpr const char* RewardsPopupId = "Popups/InGameRewardsPopup";

struct WantToShowInGameRewardsPopup {};

/// The sections keep themselves up to date. This only holds the popup still while one of them pays.
class InGameRewardsPopupControllerV2 final : public menus::PopupWithBackButtonAbstractController,
                                             public Emits<WantToShowInGameRewardsPopup> {
public:
    InGameRewardsPopupControllerV2()
        : PopupWithBackButtonAbstractController(menus::PopupType::InGameRewards, RewardsPopupId,
                                                menus::BackControl::Button) {}

    // Only asks for the popup: it emits the signal and does not wait for the opening.
    void ShowPopup() const { Emit(WantToShowInGameRewardsPopup{}); }
    void CloseThisPopup() { ClosePopup(); }

private:
    void InitializeController() override;
    bool CanBack() const override;

    Inject<InGameRewardsPopupAchievementsSectionController> achievementsSection;
    Inject<meta::MissionsV2ProgressionController> missions;
};

}  // namespace tessary::ingame
