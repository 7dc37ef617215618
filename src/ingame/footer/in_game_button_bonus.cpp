#include "ingame/footer/in_game_button_bonus.h"

namespace tessary::ingame {

std::string DiscountCountdownText(TimeSpan remaining) {
    if (remaining.TotalSeconds() <= 0) return "00:00";
    const int minutes = static_cast<int>(remaining.TotalMinutes());
    return minutes > 99 ? Format("+99:{0:00}", remaining.Seconds())
                        : Format("{0:00}:{1:00}", minutes, remaining.Seconds());
}

void InGameButtonBonus::Awake() {
    lastOneUsed.OnCue("IncrementBonus")
        .Subscribe([this] {
            UpdateBonus();
            vibration->Vibrate();
        })
        .AddTo(Disposable);
}

void InGameButtonBonus::Init(int coinAmount, int ownedAmount) {
    owned = ownedAmount;
    SetCoinAmount(coinAmount);
    UpdateBonus();
}

void InGameButtonBonus::InitAsAdsButton(int coinAmount) {
    Init(coinAmount, 0);
    Set("price", "+" + localization->GetNumberStringFormat(coinAmount));
}

void InGameButtonBonus::SetCoinAmount(int amount) {
    Set("price", localization->GetNumberStringFormat(amount));
}

void InGameButtonBonus::SetBonusAmount(int amount) {
    if (std::exchange(owned, amount) == amount) return;
    if (amount == 0 && IsActiveInHierarchy()) {
        lastOneUsed.Play();
    } else {
        UpdateBonus();
    }
}

void InGameButtonBonus::UpdateBonus() {
    Set("owned", localization->GetNumberStringFormat(owned));
    Set("showsOwned", owned > 0);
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

}  // namespace tessary::ingame
