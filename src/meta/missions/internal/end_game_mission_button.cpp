/*
 * Shows the running mission on the end-of-level menu with its icon and a countdown to its end, and
 * offers the tutorial for its button. Setup decides whether the button appears, and must run
 * before ShowDueTutorial, which depends on the root being active. Reset ends the countdown that
 * Setup began.
 */
#include "endgame/menu/end_game_level_info_service.h"
#include "endgame/menu/end_game_sections.h"
#include "framework/localization/remaining_time_text_controller.h"
#include "meta/missions/end_game_mission_tutorial.h"
#include "meta/missions/internal/installers.h"
#include "meta/missions/missions_progression.h"

namespace tessary::meta {
namespace {

/// The missions button of the end-of-level menu.
class EndGameMissionButtonService final : public endgame::IEndGameMissionSection {
public:
    // The exchange leaves an empty entity behind, so a second Reset does not stop the same
    // countdown again. Call it before another Setup, which overwrites the entity.
    void Reset() override { countdowns->StopManagingText(std::exchange(countdown, {})); }

    void Setup() override {
        const MissionPtr& mission = missions->RunningMission().Value();
        const bool shown =
            missions->MissionsUnlocked(level->MaxLevelIndexCompleted()) && mission && !mission->AllStepsCollected();
        root->SetActive(shown);
        // Beyond this point the mission is known to exist.
        if (!shown) return;
        root->Set("icon", IconOf(mission->MissionType));
        countdown = countdowns->ManageText(*timer, mission->EndDate);
    }

    Task<> WaitForMissionButton(CancellationToken token) override { return button->OnClickAsync(token); }

    Task<bool> ShowDueTutorial(CancellationToken token) override {
        // False also when no tutorial is due.
        return tutorial->ShouldShowTutorial() ? tutorial->ShowTutorial(token) : FromResult(false);
    }

private:
    framework::RemainingTimeTextEntity countdown;

    Inject<Node> root{"EndGameMenu/Missions/Root"};
    Inject<Text> timer{"EndGameMenu/Missions/Timer/Text"};
    Inject<ui::IButton> button{"EndGameMenu/Missions/Button"};
    Inject<MissionsV2ProgressionController> missions;
    Inject<endgame::EndGameLevelInfoService> level;
    Inject<framework::RemainingTimeTextController> countdowns;
    Inject<EndGameMissionTutorialService> tutorial;
};

}  // namespace

void InstallEndGameMissionButton(Container& container) {
    container.Bind<EndGameMissionTutorialService>();
    container.Bind<EndGameMissionButtonService>().As<endgame::IEndGameMissionSection>();
}

}  // namespace tessary::meta
