/*
 * Ties the popup's frame to the achievements section and the running mission. The busy state
 * reaches the frame as it changes, while the mission part is chosen once per opening.
 */
#include "ingame/rewards/internal/rewards_popup_controller.h"

namespace tessary::ingame {

void InGameRewardsPopupControllerV2::InitializeController() {
    PopupWithBackButtonAbstractController::InitializeController();

    achievementsSection->Busy().Subscribe([this](bool busy) { frame->Set("busy", busy); }).AddTo(Disposable);
    popupStates->Where([this](const menus::PopupState& popup) { return popup.IsOpening(myPopupType); })
        .Subscribe([this] {
            const meta::MissionPtr& mission = missions->RunningMission().Value();
            frame->Set("showsMission", mission && !mission->AllStepsCollected());
        })
        .AddTo(Disposable);
}

// Leaving is refused while the achievements section is busy, on top of the base class's own
// conditions.
bool InGameRewardsPopupControllerV2::CanBack() const {
    return PopupWithBackButtonAbstractController::CanBack() && !achievementsSection->Busy().Value();
}

}  // namespace tessary::ingame
