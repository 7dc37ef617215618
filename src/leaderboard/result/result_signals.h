#pragma once

namespace tessary::leaderboard {

/// The coins of a period's result have reached the coin counter, which held them back until now.
struct WantToUpdateShopValueVisualStateFromLeaderboard {};

}  // namespace tessary::leaderboard
