/*
 * Registers the end-of-level feature with the container in three independent groups: the gift
 * track, the menu and the chest. Classes with subscriptions, such as the menu's controller, go
 * through `BindController`, and plain helpers such as the exit service through `Bind`. Where a
 * class is bound to an interface, its users inject that interface and do not depend on the class.
 */
#include "endgame/endgame_installer.h"

#include "endgame/brainy/internal/end_game_brainy_service.h"
#include "endgame/chest/internal/treasure_chest_tutorial_controller.h"
#include "endgame/menu/internal/end_game_menu_controller.h"
#include "endgame/tracks/internal/gift_track_controller.h"

namespace tessary::endgame {

void EndGameRewardInstaller::InstallBindings(Container& container) const {
    using Controller = EndGameRewardsNoThemeConfigurationController;
    BindController<Controller>(container);
    // Binds the controller's `Track` as the service, under an id. `EndGameGiftProgressService`
    // injects it with the same `GiftTrackId`, so both places must change together.
    container.BindFrom<IEndGameRewardsService, Controller>(&Controller::Track).WithId(GiftTrackId);
}

void EndGameMenuInstaller::InstallBindings(Container& container) const {
    BindController<EndGameMenuController>(container);
    BindController<EndGameLevelInfoService>(container);
    container.Bind<EndGameNextLevelButtonService>();
    BindController<EndGameProgressBarService>(container);
    container.Bind<EndGameThemeProgressService>();
    container.Bind<EndGameGiftProgressService>();
    container.Bind<EndGameTimelineService>();
    container.Bind<EndGameAccelerateService>();
    container.Bind<EndGameClosingPopupsService>();
    container.Bind<EndGameExitService>();
    // `EndGameMenuController` asks for the mascot by this interface.
    container.Bind<EndGameBrainyService>().As<IEndGameBrainySection>();
}

void TreasureChestInstaller::InstallBindings(Container& container) const {
    BindController<TreasureChestController, ITreasureChestController>(container);
    BindController<TreasureChestValueController>(container);
    BindController<TreasureChestTutorialController, ITreasureChestTutorials>(container);
}

}  // namespace tessary::endgame
