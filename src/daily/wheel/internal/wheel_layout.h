#pragma once

#include "daily/wheel/daily_reward.h"
#include "daily/wheel/internal/wheel_exposer.h"

namespace tessary::daily {

/// The daily wheel's segments, in order. `Box` stands for every reward that has none of its own.
enum WheelCamembertRewardIndex { Box, Coins0, Hint, Coins1, RevealWord, Coins2, TripleHint, Coins3 };

/// Where the rewards of a table lie on the daily wheel.
class DailyWheelLayout {
public:
    DailyWheelLayout() = default;
    /// Logs the entries that the wheel has no place for.
    explicit DailyWheelLayout(const std::vector<RewardAndWeight>& table);

    const WheelSegments& Segments() const { return segments; }
    WheelCamembertRewardIndex SegmentOf(const economy::IRewardable& reward) const;

private:
    WheelSegments segments{
        {{"gift"}, {"coin"}, {"hint"}, {"coins-few"}, {"reveal"}, {"coins-pile"}, {"triple-hint"}, {"coins-bag"}}};
};

}  // namespace tessary::daily
