#pragma once

#include <string>

#include "levels/catalogue/level_configuration.h"

namespace tessary::analytics {

/// The kind of a level as the tags name it: "daily_puzzle", "mystery", "secret", "chest" or "normal".
std::string GetLatticeType(const levels::ILevelConfiguration& level);

/// A virtual level is reported as the level that it repeats: "12_loop_3" gives "12".
std::string StripLoopPostFixFromLevelId(const std::string& levelId);

}  // namespace tessary::analytics
