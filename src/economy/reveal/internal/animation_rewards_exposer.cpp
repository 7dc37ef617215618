#include "economy/reveal/internal/animation_rewards_exposer.h"

#include <algorithm>

#include "platform/enum_name.h"

namespace tessary::economy {

void AnimationRewardsExposer::Prepare(const RevealPlan& plan) const {
    Value::List prizes;
    for (const RevealPrize& prize : plan.Prizes) prizes.push_back(Describe(prize));

    Set("container", plan.Container);
    Set("coins", Describe(plan.Coins.value_or(RevealPrize{})));
    Set("prizeStyle", EnumName(plan.Style));
    Set("prizes", prizes);
    Set("title", plan.Title);
    Set("description", plan.Description);
}

void AnimationRewardsExposer::Reset() const {
    for (const Timeline& timeline : {Closing, PrizesFlight, CoinsFlight, Opening}) {
        timeline.Stop();
        timeline.EvaluateTime(0);
    }
    Prepare({});
    GrayBack.SetAlpha(0);
    Ribbon.SetAlpha(0);
    Buttons.SetAlpha(0);
    SetActive(false);
}

Value AnimationRewardsExposer::Describe(const RevealPrize& prize) const {
    // The reward is usually credited already, so the button counts up to the balance.
    const int stock = prize.Stock ? std::max(currencies->Balance(*prize.Stock), prize.Amount) : 0;
    return Value::Record{{"picture", prize.Picture}, {"label", prize.Label}, {"before", stock - prize.Amount}, {"after", stock}};
}

}  // namespace tessary::economy
