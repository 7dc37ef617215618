/*
 * Holds a rewards popup controller and the installer that binds it with its sections and the
 * header icon. The controller passes the achievements section's busy state to the frame and
 * refuses to go back while it lasts. Whether the mission part is shown is decided at each opening.
 */
#include "ingame/rewards/internal/achievements_section_controller.h"
#include "ingame/rewards/internal/goal_sections.h"
#include "ingame/rewards/internal/rewards_icon_controller.h"
#include "menus/popups/popup_routes.h"
#include "menus/popups/popup_with_back_button_controller.h"

namespace tessary::ingame {
namespace {

constexpr const char* PopupId = "Popups/InGameRewardsPopup";

/// The sections keep themselves up to date. This only holds the popup still while one of them pays.
class InGameRewardsPopupControllerV2 final : public menus::PopupWithBackButtonAbstractController {
public:
    InGameRewardsPopupControllerV2() : PopupWithBackButtonAbstractController(menus::PopupType::InGameRewards, PopupId, menus::BackControl::Button) {}

private:
    void InitializeController() override {
        // The base class is initialized first, before this class adds its own subscriptions.
        PopupWithBackButtonAbstractController::InitializeController();

        achievementsSection->Busy().Subscribe([this](bool busy) { frame->Set("busy", busy); }).AddTo(Disposable);
        // The choice is made when the popup opens and then stands: a mission whose last step is
        // collected in the open popup keeps its part until the next opening.
        popupStates->Where([this](const menus::PopupState& popup) { return popup.IsOpening(myPopupType); })
            .Subscribe([this] {
                const meta::MissionPtr& mission = missions->RunningMission().Value();
                // No running mission hides the part, and so does one whose steps are all
                // collected.
                frame->Set("showsMission", mission && !mission->AllStepsCollected());
            })
            .AddTo(Disposable);
    }

    // Both conditions must hold, so the base class can still refuse while no section is busy.
    bool CanBack() const override { return PopupWithBackButtonAbstractController::CanBack() && !achievementsSection->Busy().Value(); }

    Inject<InGameRewardsPopupAchievementsSectionController> achievementsSection;
    Inject<meta::MissionsV2ProgressionController> missions;
};

}  // namespace

void InGameRewardsPopupInstaller::InstallBindings(Container& container) const {
    BindController<InGameRewardsPopupControllerV2>(container);
    menus::BindPopupLayout(container, menus::PopupType::InGameRewards, PopupId);
    menus::ShowPopupOn<WantToShowInGameRewardsPopup>(container, menus::PopupType::InGameRewards);

    BindController<InGameRewardsPopupAchievementsSectionController>(container);
    BindController<InGameRewardsPopupLeaderboardPeriodRewardSectionController>(container);
    InstallGoalSections(container);
    BindController<InGameHeaderRewardsIconAndHomeButtonController, IInGameRewardsTutorialController, gameplay_model::IActivityAccessorProvider>(container);
}

}  // namespace tessary::ingame
