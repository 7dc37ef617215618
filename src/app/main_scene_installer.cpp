#include "app/game.h"

namespace tessary::app {

// Controllers initialize, and so subscribe, in this order.
void MainSceneInstaller::InstallBindings(Container& container) const {
    (void)container;
}

}  // namespace tessary::app
