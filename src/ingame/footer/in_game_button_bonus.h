#pragma once

#include "framework/localization/localization_manager.h"
#include "framework/vibrations/vibration_streams.h"
#include "platform/engine/timeline.h"
#include "platform/time/clock.h"

namespace tessary::ingame {

/// "05:03", or "+99:07" beyond 99 minutes.
std::string DiscountCountdownText(TimeSpan remaining);

/// A `BonusButton`: it shows how many of the bonus the player owns or else its price, and a running discount.
/// Its clicks come from the `IButton` of the same id.
class InGameButtonBonus : public SceneComponent {
public:
    void Init(int coinAmount, int ownedAmount);
    /// "+25" and never a bubble.
    void InitAsAdsButton(int coinAmount);
    void SetCoinAmount(int amount);
    /// The count changes at once, except that the last one shrinks away before the price takes its place.
    void SetBonusAmount(int amount);
    void SetDiscount(bool discount, DateTime endTime);

private:
    void Awake() override;
    void UpdateBonus();
    Task<> CountDown(DateTime endTime, CancellationToken token);

    int owned = 0;
    CancellationTokenSource countdown;

    Timeline lastOneUsed = Find("lastOneUsed");
    Inject<framework::ILocalizationManager> localization;
    Inject<framework::ISimpleLightVibrationStream> vibration;
    Inject<IClock> clock;
};

}  // namespace tessary::ingame
