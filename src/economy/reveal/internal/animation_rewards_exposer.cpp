#include "economy/reveal/internal/animation_rewards_exposer.h"

#include <algorithm>

#include "platform/enum_name.h"

namespace tessary::economy {
namespace {

constexpr const char* DiscountTrackName = "50_Pourcents";
constexpr const char* FX_Silver_TrackName = "FX_silver";
constexpr const char* FX_Gold_TrackName = "FX_gold";

}  // namespace

void AnimationRewardsExposer::Prepare(const RevealPlan& plan) const {
    Value::List prizes;
    for (const RevealPrize& prize : plan.Prizes) prizes.push_back(Describe(prize));

    Set("container", plan.Container);
    Set("coins", Describe(plan.Coins.value_or(RevealPrize{})));
    Set("prizeStyle", EnumName(plan.Style));
    Set("prizes", prizes);
    Set("title", plan.Title);
    Set("description", plan.Description);

    RewardsBundleTimeline.MuteRootTracks(DiscountTrackName, plan.Style != PrizeStyle::Discount);
    RewardsBundleTimeline.MuteRootTracks(FX_Silver_TrackName, plan.Style != PrizeStyle::Avatar);
    RewardsBundleTimeline.MuteRootTracks(FX_Gold_TrackName, plan.Style != PrizeStyle::GoldAvatar);
    RewardsBundleTimeline.MuteRootTracks("GainAvatarSignal", !plan.GoesToProfile());
    RewardsBundleTimeline.MuteRootTracks("SingleBonusReceivedSignal", plan.GoesToProfile());
    RewardsBundleTimeline.MuteRootTracks("MultipleBonusReceivedSignal", plan.GoesToProfile() || plan.Prizes.size() < 2);
}

void AnimationRewardsExposer::ResetAllRewardsAnimations() const {
    for (const Timeline& timeline :
         {CloseBundleTimeline, RewardsBundleTimeline, CoinsRewardBundleTimeline, OpenBundleTimeline}) {
        timeline.Stop();
        timeline.EvaluateTime(0);
    }
    Prepare({});
    GrayBack.SetAlpha(0);
    Ribbon.SetAlpha(0);
    Buttons.SetAlpha(0);
    SetActive(false);
}

double AnimationRewardsExposer::CoinStartOffset() const {
    return OpenBundleTimeline.Find("playCoinsAnimation").Get("at").AsNumber();
}

Value AnimationRewardsExposer::Describe(const RevealPrize& prize) const {
    // The reward is usually credited already, so the button counts up to the balance.
    const int stock = prize.Stock ? std::max(currencies->Balance(*prize.Stock), prize.Amount) : 0;
    return Value::Record{{"picture", prize.Picture}, {"label", prize.Label}, {"before", stock - prize.Amount},
                         {"after", stock},           {"x", prize.Place.X},   {"y", -prize.Place.Y},
                         {"scale", prize.Scale}};
}

}  // namespace tessary::economy
