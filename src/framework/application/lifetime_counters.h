#pragma once

#include "levels/catalogue/level_configuration.h"

// Each is emitted with its new count, which covers the life of the installation.
namespace tessary::framework {

struct TotalGameCountInfo {
    int Count = 0;
    /// The level just started.
    levels::LevelPtr LevelConfiguration;
};

struct TotalFullScreenAdShown {
    int Count = 0;
};

}  // namespace tessary::framework
