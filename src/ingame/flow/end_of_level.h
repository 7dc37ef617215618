#pragma once

#include <optional>

#include "endgame/tracks/game_rewards.h"
#include "levels/catalogue/level_configuration.h"
#include "menus/navigation/menu_state.h"

namespace tessary::ingame {

struct WantToHideEndGameMenu {
    levels::LevelPtr PreviousLevel;
    menus::MenuType NextMenu = menus::MenuType::SplashMenu;
    /// Null when no level follows.
    levels::LevelPtr NextLevel{};
};

/// Where a level's stars take the gift bar and the theme bar.
struct ProgressBarConfig {
    int TotalStartStars = 0;
    int TotalEndStars = 0;
    endgame::Step CurrentGiftStep{};
    int TotalStarsForZeroCurrentStepGift = 0;
    std::optional<endgame::Step> CurrentThemeStepOptional{};
    int TotalStarsForZeroCurrentStepTheme = 0;

    int GiftProgressBarStartValue() const;
    int GiftProgressBarEndValue() const;
    double GiftProgressBarStartFillPercent() const;
    double GiftProgressBarEndFillPercent() const;

    // Without a theme step the values are -1 and the bar is full.
    int ThemeProgressBarStartValue() const;
    int ThemeProgressBarEndValue() const;
    double ThemeProgressBarStartFillPercent() const;
    double ThemeProgressBarEndFillPercent() const;
};

}  // namespace tessary::ingame
