/*
 * Plays a wheel spin and picks how a won reward is revealed. SpinWheel works out one absolute
 * angle for the winning segment, then plays the punch and the turn one after the other. RevealOf
 * is independent of it and needs only the source and the reward.
 */
#include "daily/wheel/internal/wheel_utils.h"

#include <cmath>

#include "platform/finally.h"

namespace tessary::daily::DailyRewardWheelUtils {
namespace {

// In degrees, counter-clockwise: the wheel turns the other way.
constexpr double WheelCamembertRotation = -360.0 / WheelSegmentCount;
// Half a segment more, so that the stop falls on the middle of a segment and not on its edge.
constexpr double WheelFirstPosition = WheelCamembertRotation / 2;
constexpr double WheelFlashPunchRotate = 35;
constexpr int WheelTurnsBeforeStops = -5;

constexpr double WheelTimeAnimations = 3;
constexpr double WheelCenterPunchDuration = 0.5;
constexpr double WheelCenterPunchScale = -0.5;
constexpr int WheelCenterPunchVibrato = 1;

// floor rounds down, so negative angles also land between 0 and 360: -1912.5 gives -1912.5 + 6 *
// 360 = 247.5.
double WithinOneTurn(double degrees) {
    return degrees - 360 * std::floor(degrees / 360);
}

}  // namespace

Task<> SpinWheel(const WheelExposer* wheel, int wheelFinalIndex, CancellationToken token) {
    constexpr auto OnCancel = TweenCancelBehaviour::CompleteAndCancelAwait;
    // With eight segments, say, index 2 gives -90 - 22.5 - 1800 = -1912.5.
    const double stop = wheelFinalIndex * WheelCamembertRotation + WheelFirstPosition + WheelTurnsBeforeStops * 360;

    // The stop is an absolute angle, so without this a second spin to the same index would have no
    // distance left to turn. Starting from 247.5, it makes more than five turns again.
    wheel->WheelCircle.SetRotation(WithinOneTurn(wheel->WheelCircle.Rotation()));
    wheel->Set("spinning", true);
    // Clears the flag on each way out of the coroutine, an exception included. The wheel must
    // outlive the coroutine.
    const Finally rest([wheel] { wheel->Set("spinning", false); });
    co_await wheel->WheelCenter.PunchScale(WheelCenterPunchScale, WheelCenterPunchDuration, WheelCenterPunchVibrato)
        .Await(token, OnCancel);
    co_await Sequence()
        .Append(wheel->WheelCircle.RotateTo(stop, WheelTimeAnimations))
        .Join(wheel->WheelFlash.PunchRotation(WheelFlashPunchRotate, WheelTimeAnimations))
        .Await(token, OnCancel);
    wheel->Call("celebrate");
}

economy::AnimationType GetCurrencyAnimationType(economy::CurrencyType type) {
    return type == economy::CurrencyType::TripleStars ? GetGiftTypeFromCurrencyType(type)
                                                      : GetNoGiftAnimationFromCurrencyType(type);
}

economy::AnimationRewardConfig RevealOf(economy::AnimationSource source, const economy::Rewardable& reward) {
    const auto* currency = reward->As<economy::Currency>();
    if (!currency) return GiftReveal(source, reward);
    return {source, GetCurrencyAnimationType(currency->CurrencyType), {reward}};
}

}  // namespace tessary::daily::DailyRewardWheelUtils
