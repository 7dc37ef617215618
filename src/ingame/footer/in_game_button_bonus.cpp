/*
 * Drives the look of a bonus button and the countdown of its discount. Setters store the new
 * values first; visibility and the animate flag then decide whether the look changes at once,
 * through a timeline, or on a later call to one of the Play methods. Timelines call back through
 * named cues, so texts change at the right moment of an animation.
 */
#include "ingame/footer/in_game_button_bonus.h"

namespace tessary::ingame {

void TimerDiscountScript::Awake() {
    OnSignal("visibleChanged").Subscribe([this] { Restart(); }).AddTo(Disposable);
}

void TimerDiscountScript::SetTimer(DateTime date) {
    endTime = date;
    Restart();
}

void TimerDiscountScript::Restart() {
    // The token is renewed even while the text is hidden, so that the previous countdown ends and
    // no two write the same text.
    const CancellationToken token = countdown.Renew(Token());
    if (IsActiveInHierarchy()) CountDown(endTime, token).Forget();
}

Task<> TimerDiscountScript::CountDown(DateTime endTime, CancellationToken token) {
    // The time left is read from the clock on each pass, so late wake-ups do not add up. An end
    // time in the past skips the loop and shows 00:00.
    for (TimeSpan left = endTime - clock->Now(); left > TimeSpan(); left = endTime - clock->Now()) {
        SetText(static_cast<int>(left.TotalMinutes()), left.Seconds());
        co_await Delay(1, token);
    }
    SetText(0, 0);
}

void TimerDiscountScript::SetText(int minutes, int seconds) const {
    // 99 minutes and 7 seconds still give "99:07"; 100 minutes and 7 seconds give "+99:07".
    Set("text", minutes > 99 ? Format("+99:{0:00}", seconds) : Format("{0:00}:{1:00}", minutes, seconds));
}

void InGameButtonBonus::Awake() {
    for (const Timeline& timeline : {timelineUpdateRedBubble, timelineAppearRedBubble, timelineDisappearRedBubble}) {
        timeline.OnCue("IncrementBonus")
            .Subscribe([this] {
                UpdateBonus();
                vibration->Vibrate();
            })
            .AddTo(Disposable);
        timeline.OnCue("PlaySingleBonus").Subscribe([this] { sounds->AddSinglePowerUp02.Play(); }).AddTo(Disposable);
    }
    for (const Timeline& timeline : {timelineSetDiscount, timelineRemoveDiscount}) {
        timeline.OnCue("UpdateDiscountGraph").Subscribe([this] { UpdateDiscountGraph(); }).AddTo(Disposable);
    }
    OnSignal("visibleChanged")
        .Where([this] { return IsActiveInHierarchy(); })
        .Subscribe([this] { OnEnable(); })
        .AddTo(Disposable);
}

void InGameButtonBonus::OnEnable() const {
    if (toAnimateDiscount) {
        timelineSetDiscount.Stop();
        timelineRemoveDiscount.Stop();
        // The end of the removing timeline serves as the plain look here, although `discounted` is
        // already true.
        timelineRemoveDiscount.EvaluateEnd();
    } else {
        PrepareDiscountTimeline().EvaluateEnd();
    }
}

void InGameButtonBonus::Init(int coinAmount, int redValue, bool forceBubble) {
    newRedBubbleValue = redValue;
    forceRedBubble = forceBubble;
    SetCoinAmount(coinAmount);
    UpdateBonus();
}

void InGameButtonBonus::InitAsAdsButton(int coinAmount) {
    Init(coinAmount, 0, false);
    // Init has just written both texts in their usual form, so these have to come after it.
    Set("owned", "");
    Set("price", "+" + localization->GetNumberStringFormat(coinAmount));
}

void InGameButtonBonus::Reset() const {
    SetScale(1);
    SetActive(false);
}

void InGameButtonBonus::SetCoinAmount(int val) {
    Set("price", localization->GetNumberStringFormat(val));
}

void InGameButtonBonus::SetBonusAmount(int val, bool animate) {
    if (std::exchange(newRedBubbleValue, val) == val) return;
    // Without a forced bubble, going from 1 to 0 on a visible button plays the disappearing
    // timeline, whatever `animate` says. Going from 2 to 5 with `animate` changes nothing on
    // screen until PlayUpdateTimeline.
    const bool usesTheLast = !ShowsBubble(val) && oldRedBubbleValue > 0;
    if (usesTheLast && IsActiveInHierarchy()) {
        timelineDisappearRedBubble.Play();
    } else if (usesTheLast || !animate) {
        UpdateBonus();
    }
}

void InGameButtonBonus::PlayUpdateTimeline() {
    if (newRedBubbleValue == oldRedBubbleValue) return UpdateBonus();
    // Without a forced bubble, 5 to 0 disappears, 0 to 5 appears and 5 to 8 updates.
    if (!ShowsBubble(newRedBubbleValue)) return timelineDisappearRedBubble.Play();
    (ShowsBubble(oldRedBubbleValue) ? timelineUpdateRedBubble : timelineAppearRedBubble).Play();
}

void InGameButtonBonus::UpdateBonus() {
    // This is the one place where the old count catches up, so a difference between the two marks
    // a change that is not yet on screen.
    oldRedBubbleValue = newRedBubbleValue;
    Set("owned", localization->GetNumberStringFormat(newRedBubbleValue));
    Set("showsOwned", ShowsBubble(newRedBubbleValue));
}

void InGameButtonBonus::InitDiscount(bool discount, DateTime endTime, int value) {
    discounted = discount;
    SetCoinAmount(value);
    discountTimer.Component<TimerDiscountScript>().SetTimer(endTime);
    if (!IsActiveInHierarchy()) return;
    PrepareDiscountTimeline().EvaluateEnd();
    UpdateDiscountGraph();
}

void InGameButtonBonus::SetDiscount(bool discount, DateTime endTime, int value, bool animate) {
    const bool changed = std::exchange(discounted, discount) != discount;
    toAnimateDiscount = discount && animate;
    SetCoinAmount(value);
    discountTimer.Component<TimerDiscountScript>().SetTimer(endTime);
    UpdateDiscountGraph();

    // A hidden button needs no timeline, since OnEnable sets the look when it shows again.
    if (!IsActiveInHierarchy() || !changed || toAnimateDiscount) return;
    if (discount) {
        PrepareDiscountTimeline().EvaluateEnd();
    } else {
        PlayDiscountTimeline();
    }
}

void InGameButtonBonus::PlayDiscountTimeline() {
    toAnimateDiscount = false;
    PrepareDiscountTimeline().Play();
}

const Timeline& InGameButtonBonus::PrepareDiscountTimeline() const {
    timelineSetDiscount.Stop();
    timelineRemoveDiscount.Stop();
    return discounted ? timelineSetDiscount : timelineRemoveDiscount;
}

}  // namespace tessary::ingame
