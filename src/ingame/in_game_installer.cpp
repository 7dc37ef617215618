/*
 * Puts the in-game screen together by running one installer after another on the same container:
 * the services, signals and level state, then the header, the bonuses, the footer and the
 * tutorials, then the grid and riddle gameplays, and last the transitions and the in-game
 * controller.
 */
#include "ingame/in_game_installer.h"

#include "gameplay-model/gameplay/gameplay_services_installer.h"
#include "gameplay/grid/grid_gameplay.h"
#include "gameplay/riddle/riddle_gameplay.h"
#include "ingame/flow/in_game_cues.h"
#include "ingame/header/internal/stars_won_controller.h"
#include "ingame/header/internal/title_controller.h"
#include "ingame/internal/installers.h"

namespace tessary::ingame {

void InGameInstallerV2::InstallBindings(Container& container) const {
    container.Install<gameplay_model::GameplayServicesInstaller>();
    container.Bind<InGameSignalsExposer>();
    InstallCurrentLevel(container);
    InstallGameActivity(container);
    InstallLevelSave(container);
    container.Install<ReinitCurrentLevelInstaller>();
    InstallActionTracker(container);
    InstallUserPlayTags(container);

    container.Bind<InGameTitleController>().As<IInGameTitleController>();
    // Bound as a controller because it derives from AbstractController and has subscriptions to
    // make in InitializeController. The title controller above has no such step, so a plain Bind
    // is enough for it.
    BindController<StarsWonController, IStarsWonController>(container);
    container.Install<InGameMenuInstaller>();
    InstallWordFeedback(container);

    InstallBonusButtons(container);
    InstallBonusWordBar(container);
    InstallBonusWords(container);
    InstallBonusWordsPopup(container);
    InstallFooter(container);
    InstallTutorials(container);

    container.Install<gameplay::GridInstaller>();
    container.Install<gameplay::RiddleInstaller>();

    container.Install<GameplayTransitionsInstaller>();
    InstallInGameController(container);
}

}  // namespace tessary::ingame
