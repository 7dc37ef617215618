#pragma once

#include "daily/wheel/internal/wheel_exposer.h"
#include "economy/reveal/animation_rewards.h"

// What the two wheels share.
namespace tessary::daily::DailyRewardWheelUtils {

/// Ends when the middle of that segment rests under the pointer.
Task<> SpinWheel(const WheelExposer* wheel, int wheelFinalIndex, CancellationToken token);

// These throw std::out_of_range for what has no reveal.
/// What has a segment of its own is revealed bare, the rest in a gift box.
economy::AnimationType GetCurrencyAnimationType(economy::CurrencyType type);
economy::AnimationRewardConfig RevealOf(economy::AnimationSource source, const economy::Rewardable& reward);

}  // namespace tessary::daily::DailyRewardWheelUtils
