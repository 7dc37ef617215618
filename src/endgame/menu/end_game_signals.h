#pragma once

namespace tessary::endgame {

// The menu's other way out is `ingame::WantToHideEndGameMenu`.
struct WantToDisplayLeaderboardFromEndGame {};

struct WantToShowDailyMissionCurrentStateFromEndGame {};

}  // namespace tessary::endgame
