#pragma once

// What the home menu asks for. The feature that owns the menu or the popup routes the signal to it.
namespace tessary::menus {

struct WantToPlayClassicFromSplashMenu {};
struct WantToDisplayOptionsMenuFromSplashMenu {};
struct WantToDisplayThemeMenuFromSplashMenu {};
struct WantToDisplayDailyPuzzleListMenuFromSplashMenu {};
struct WantToDisplayProfileMenuFromSplashMenu {};
struct WantToShowLeaderboardMenuFromSplashMenu {};

struct WantToShowApplicationQuitPopupFromSplashMenu {};
struct WantToShowAchievementsPopupFromSplashMenu {};
struct WantToShowLexicalIQPopupFromSplashMenu {};
struct WantToShowDailyRewardPopupFromSplashMenu {};
/// Nothing on the home menu raises this one at present.
struct WantToShowPremiumDailyRewardPopupFromSplashMenu {};

}  // namespace tessary::menus
