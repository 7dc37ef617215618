#pragma once

#include "framework/audio/audio_signals_exposer.h"
#include "framework/localization/localization_manager.h"
#include "framework/vibrations/vibration_streams.h"
#include "platform/engine/timeline.h"
#include "platform/time/clock.h"

namespace tessary::ingame {

/// The text that counts a discount down: "05:03", or "+99:07" beyond 99 minutes.
/// It counts only while it shows, and starts again from its end time when it shows again.
class TimerDiscountScript : public SceneComponent {
public:
    void SetTimer(DateTime date);

private:
    void Awake() override;
    void Restart();
    Task<> CountDown(DateTime endTime, CancellationToken token);
    void SetText(int minutes, int seconds) const;

    DateTime endTime;
    CancellationTokenSource countdown;
    Inject<IClock> clock;
};

/// A button that a reward flies into. A change that it was told to animate waits for one of these calls.
class IAnimationRewardsButton {
public:
    virtual ~IAnimationRewardsButton() = default;
    virtual void PlayDiscountTimeline() = 0;
    virtual void PlayUpdateTimeline() = 0;
};

/// A `BonusButton`: it shows how many of the bonus the player owns or else its price, and a running discount.
/// Its clicks come from the `IButton` of the same id.
class InGameButtonBonus : public SceneComponent, public IAnimationRewardsButton {
public:
    /// A forced bubble shows even a count of 0.
    void Init(int coinAmount, int redValue, bool forceBubble);
    /// "+25" and never a bubble.
    void InitAsAdsButton(int coinAmount);
    void InitDiscount(bool discount, DateTime endTime, int value);
    /// Hidden, until a gameplay offers it.
    void Reset() const;

    virtual void SetCoinAmount(int val);
    /// The last one shrinks away by itself before the price takes its place.
    void SetBonusAmount(int val, bool animate);
    void SetDiscount(bool discount, DateTime endTime, int value, bool animate);

    void PlayDiscountTimeline() override;
    void PlayUpdateTimeline() override;
    /// A discount that was told to animate waits for `PlayDiscountTimeline`.
    bool IsDiscountAnimationPending() const { return toAnimateDiscount; }

protected:
    /// For a button whose text depends on the discount.
    virtual void UpdateDiscountGraph() {}

private:
    void Awake() override;
    /// Shows the look of the discount at once, or the plain look while its animation waits.
    void OnEnable() const;
    void UpdateBonus();
    bool ShowsBubble(int count) const { return count > 0 || forceRedBubble; }
    /// The timeline that leads to the look of `discounted`, with the other one stopped.
    const Timeline& PrepareDiscountTimeline() const;

    int newRedBubbleValue = 0;
    /// The count on screen.
    int oldRedBubbleValue = 0;
    bool forceRedBubble = false;
    bool discounted = false;
    bool toAnimateDiscount = false;

    Timeline timelineUpdateRedBubble = Find("updateBubble");
    Timeline timelineAppearRedBubble = Find("appearBubble");
    Timeline timelineDisappearRedBubble = Find("disappearBubble");
    Timeline timelineSetDiscount = Find("setDiscount");
    Timeline timelineRemoveDiscount = Find("removeDiscount");
    Node discountTimer = Find("discountTimer");

    Inject<framework::ILocalizationManager> localization;
    Inject<framework::AudioSignalsExposer> sounds;
    Inject<framework::ISimpleLightVibrationStream> vibration;
};

}  // namespace tessary::ingame
