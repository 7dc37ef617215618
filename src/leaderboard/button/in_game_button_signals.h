#pragma once

namespace tessary::leaderboard {

/// The in-game screen closes its gameplay on this.
struct WantToDisplayLeaderboardMenuFromInGameButton {};

}  // namespace tessary::leaderboard
