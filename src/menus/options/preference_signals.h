#pragma once

// Each asks for its setting to be flipped and saved.
namespace tessary::menus {

struct WantToToggleMusic {};
struct WantToToggleSoundEffects {};
struct WantToToggleVibrations {};
struct WantToToggleDailyRewardNotifications {};

}  // namespace tessary::menus
