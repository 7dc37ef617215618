#pragma once

#include "levels/catalogue/level_configuration.h"

namespace tessary::daily {

struct WantToShowSplashMenuFromDailyPuzzleMenu {};
/// The player is short of the price of a day.
struct WantToShowShopMenuFromDailyPuzzleMenu {};
struct WantToShowInGameMenuFromDailyPuzzleMenu {
    levels::LevelPtr LevelConfiguration;
};
struct WantToShowDailyPuzzleErrorPopup {};

}  // namespace tessary::daily
