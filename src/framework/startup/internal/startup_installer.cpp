/*
 * Binds the start-up controller in the container, under its own type and without a separate
 * interface.
 */
#include "framework/framework_installers.h"
#include "framework/startup/internal/plugin_initialization_order_controller.h"

namespace tessary::framework {

void PluginInitializationOrderInstaller::InstallBindings(Container& container) const {
    BindController<PluginInitializationOrderController>(container);
}

}  // namespace tessary::framework
