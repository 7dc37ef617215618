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
    /// A forced bubble shows even a count of 0.
    void Init(int coinAmount, int redValue, bool forceBubble);
    /// "+25" and never a bubble.
    void InitAsAdsButton(int coinAmount);
    void SetCoinAmount(int amount);
    /// With `animate`, the new count waits for `PlayUpdateTimeline`.
    void SetBonusAmount(int amount, bool animate);
    void PlayUpdateTimeline();
    /// A new discount shows at once; one that ends fades away.
    void SetDiscount(bool discount, DateTime endTime);
    /// Hides it until a gameplay offers it.
    void Reset() const;

private:
    void Awake() override;
    void UpdateBonus();
    Task<> CountDown(DateTime endTime, CancellationToken token);

    int newRedBubbleValue = 0;
    int oldRedBubbleValue = 0;
    bool forceRedBubble = false;
    CancellationTokenSource countdown;

    Timeline timelineUpdateRedBubble = Find("updateBubble");
    Timeline timelineAppearRedBubble = Find("appearBubble");
    Timeline timelineDisappearRedBubble = Find("disappearBubble");
    Inject<framework::ILocalizationManager> localization;
    Inject<framework::ISimpleLightVibrationStream> vibration;
    Inject<IClock> clock;
};

}  // namespace tessary::ingame
