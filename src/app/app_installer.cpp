#include "app/game.h"

namespace tessary::app {

void InstallApp(Container&) {}

void InstallLoadingScene(Container&) {}

}  // namespace tessary::app
