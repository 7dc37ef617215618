/*
 * Registers the console's controller, the cheats, the reward previews and the option categories in
 * one container. DebugConsoleOptions is injected with whatever is bound as a category, so a new
 * group of pages needs its own bind call here.
 */
#include "debug/debug_installer.h"

#include "debug/cheats/cheat_controllers.h"
#include "debug/cheats/cheat_streams.h"
#include "debug/console/internal/debug_console_controller.h"
#include "debug/options/internal/categories.h"
#include "debug/previews/reward_previews.h"

namespace tessary::debug {

void TessaryDebugConsoleInstaller::InstallBindings(Container& container) const {
    BindController<DebugConsoleController, IDebugConsole>(container);
    container.Install<CheatStreamsInstaller>();
    container.Install<CheatControllersInstaller>();
    container.Install<RewardPreviewsInstaller>();

    container.Bind<DebugConsoleOptions>();
    BindController<DebugConsoleOptionsController>(container);
    BindAppCategories(container);
    BindRewardCategories(container);
    BindMetaCategories(container);
}

}  // namespace tessary::debug
