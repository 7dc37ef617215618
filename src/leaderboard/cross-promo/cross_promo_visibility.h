#pragma once

namespace tessary::leaderboard {

/// Whether the cross-promotion covers the game. The banner stays away meanwhile.
struct CrossPromoVisibility {
    bool isVisible = false;

    bool operator==(const CrossPromoVisibility&) const = default;
};

}  // namespace tessary::leaderboard
