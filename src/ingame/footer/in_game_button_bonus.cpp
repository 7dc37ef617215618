#include "ingame/footer/in_game_button_bonus.h"

namespace tessary::ingame {

std::string DiscountCountdownText(TimeSpan remaining) {
    if (remaining.TotalSeconds() <= 0) return "00:00";
    const int minutes = static_cast<int>(remaining.TotalMinutes());
    return minutes > 99 ? Format("+99:{0:00}", remaining.Seconds())
                        : Format("{0:00}:{1:00}", minutes, remaining.Seconds());
}

void InGameButtonBonus::Awake() {
    Merge(timelineUpdateRedBubble.OnCue("IncrementBonus"), timelineAppearRedBubble.OnCue("IncrementBonus"),
          timelineDisappearRedBubble.OnCue("IncrementBonus"))
        .Subscribe([this] {
            UpdateBonus();
            vibration->Vibrate();
        })
        .AddTo(Disposable);
}

void InGameButtonBonus::Init(int coinAmount, int redValue, bool forceBubble) {
    newRedBubbleValue = redValue;
    forceRedBubble = forceBubble;
    SetCoinAmount(coinAmount);
    UpdateBonus();
}

void InGameButtonBonus::InitAsAdsButton(int coinAmount) {
    Init(coinAmount, 0, false);
    Set("price", "+" + localization->GetNumberStringFormat(coinAmount));
}

void InGameButtonBonus::SetCoinAmount(int amount) {
    Set("price", localization->GetNumberStringFormat(amount));
}

void InGameButtonBonus::SetBonusAmount(int amount, bool animate) {
    if (std::exchange(newRedBubbleValue, amount) == amount) return;
    const bool lastOneUsed = amount == 0 && !forceRedBubble && oldRedBubbleValue > 0;
    if (lastOneUsed && IsActiveInHierarchy()) {
        timelineDisappearRedBubble.Play();
    } else if (lastOneUsed || !animate) {
        UpdateBonus();
    }
}

void InGameButtonBonus::PlayUpdateTimeline() {
    if (newRedBubbleValue == oldRedBubbleValue) {
        UpdateBonus();
    } else if (!forceRedBubble && newRedBubbleValue == 0) {
        timelineDisappearRedBubble.Play();
    } else if (!forceRedBubble && oldRedBubbleValue == 0) {
        timelineAppearRedBubble.Play();
    } else {
        timelineUpdateRedBubble.Play();
    }
}

void InGameButtonBonus::UpdateBonus() {
    oldRedBubbleValue = newRedBubbleValue;
    Set("owned", localization->GetNumberStringFormat(newRedBubbleValue));
    Set("showsOwned", newRedBubbleValue > 0 || forceRedBubble);
}

void InGameButtonBonus::SetDiscount(bool discount, DateTime endTime) {
    Set("discounted", discount);
    const CancellationToken token = countdown.Renew(Token());
    if (discount) CountDown(endTime, token).Forget();
}

Task<> InGameButtonBonus::CountDown(DateTime endTime, CancellationToken token) {
    while (true) {
        const TimeSpan remaining = endTime - clock->Now();
        Set("countdown", DiscountCountdownText(remaining));
        if (remaining.TotalSeconds() <= 0) co_return;
        co_await Delay(1, token);
    }
}

void InGameButtonBonus::Reset() const {
    SetScale(1);
    SetActive(false);
}

}  // namespace tessary::ingame
