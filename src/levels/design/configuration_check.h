#pragma once

#include "levels/catalogue/game_configuration.h"

namespace tessary::levels {

/// Logs as an error each breach of the design rules in the authored levels and the daily puzzles.
void CheckLevelDesign(const CurrentGameConfiguration& current);

}  // namespace tessary::levels
