/*
 * Drives the nodes and timelines of the reward overlay. Prepare takes a RevealPlan, hands the
 * scene its values, aims the flights of slotted prizes and mutes the tracks that the plan does not
 * need; RewardsTimelineOf picks the timeline to play. ResetAllRewardsAnimations rewinds the
 * timelines and prepares an empty plan, so it has to run before Prepare, not after.
 */
#include "economy/reveal/internal/animation_rewards_exposer.h"

#include <algorithm>
#include <limits>

#include "platform/enum_name.h"
#include "ui/animation/clips.h"

namespace tessary::economy {
namespace {

constexpr const char* DiscountTrackName = "50_Pourcents";
constexpr const char* FX_Silver_TrackName = "FX_silver";
constexpr const char* FX_Gold_TrackName = "FX_gold";
constexpr const char* CoinsSignalName = "PlayCoinsAnimation";

/// Of the parts of a timeline, only a cue has a moment of its own.
bool IsCue(const Node& part) {
    return part.Call("hasOwnProperty", {"at"}).AsBool();
}

}  // namespace

// Takes the first named cue of each track and keeps its time if it is the coins' signal: an
// unnamed cue at 0.2 followed by PlayCoinsAnimation at 1.5 gives 1.5. If several tracks match, the
// last one wins; if none does, the lowest double comes back, which a caller must tell from a real
// time.
double FindCoinStartOffset(const Timeline& opening) {
    double offset = std::numeric_limits<double>::lowest();
    for (const Node& track : opening.FindAll("parts")) {
        // A cue without a name only plays a sound: it is no signal.
        const std::vector<Node> parts = track.FindAll("parts");
        const auto signal = std::ranges::find_if(
            parts, [](const Node& part) { return IsCue(part) && !part.Get("name").AsString().empty(); });
        if (signal != parts.end() && signal->Get("name").AsString() == CoinsSignalName)
            offset = signal->Get("at").AsNumber();
    }
    return offset;
}

void AnimationRewardsExposer::Prepare(const RevealPlan& plan) const {
    // A copy, because the plan is const and the places of slotted prizes are worked out here,
    // before Describe reads them.
    std::vector<RevealPrize> prizes = plan.Prizes;
    if (plan.Slotted) {
        for (size_t slot = 0; slot < prizes.size(); ++slot) ResetPositionsAndRewardAmount(slot, prizes[slot]);
    }
    Value::List described;
    for (const RevealPrize& prize : prizes) described.push_back(Describe(prize));

    Set("container", plan.Container);
    // Without coins an empty prize is sent, which overwrites the coins of the last reveal.
    Set("coins", Describe(plan.Coins.value_or(RevealPrize{})));
    Set("prizeStyle", EnumName(plan.Style));
    Set("slotted", plan.Slotted);
    Set("prizes", described);
    Set("title", plan.Title);
    Set("ribbonShown", plan.RibbonShown);
    Set("description", plan.Description);

    if (plan.Slotted) {
        // The buttons are made with the prizes.
        const std::vector<Node> buttons = Buttons.FindAll("AnimationRewards/ButtonCopy");
        const Timeline& flights = RewardsTimelineOf(plan);
        // Stops at the shorter list, so a prize without a button gets no flight.
        for (size_t slot = 0; slot < prizes.size() && slot < buttons.size(); ++slot) {
            auto& flight = flights.Find("flight" + std::to_string(slot)).Component<ui::ElemTranslationConfig>();
            flight.StartPoint = Find(prizes[slot].StartPoint);
            flight.EndPoint = buttons[slot];
            flight.DecalEndPoint = prizes[slot].EndOffset;
        }
    }

    // Set on every call, whether to mute or not, so no track stays muted from an earlier plan.
    RewardsBundleTimeline.MuteRootTracks(DiscountTrackName, plan.Style != PrizeStyle::Discount);
    RewardsBundleTimeline.MuteRootTracks(FX_Silver_TrackName, plan.Style != PrizeStyle::Avatar);
    RewardsBundleTimeline.MuteRootTracks(FX_Gold_TrackName, plan.Style != PrizeStyle::GoldAvatar);
    RewardsBundleTimeline.MuteRootTracks("GainAvatarSignal", !plan.GoesToProfile());
    RewardsBundleTimeline.MuteRootTracks("SingleBonusReceivedSignal", plan.GoesToProfile());
    // With two or more prizes that do not go to the profile, both bonus signals stay on; with one,
    // just the single signal does.
    RewardsBundleTimeline.MuteRootTracks("MultipleBonusReceivedSignal", plan.GoesToProfile() || plan.Prizes.size() < 2);
}

// A start point at (100, 50) with an end offset of (30, -20) puts the prize at (70, 70).
void AnimationRewardsExposer::ResetPositionsAndRewardAmount(size_t slot, RevealPrize& prize) const {
    const Node start = Find(prize.StartPoint);
    Find("slot" + std::to_string(slot)).Set("startPoint", start);
    Find("slot" + std::to_string(slot)).Find("container").SetLocalPosition({0, 0});
    // The prize stands opposite its end offset from the start point, which is where its button lines up.
    prize.Place = start.LocalPosition() - prize.EndOffset;
}

const Timeline& AnimationRewardsExposer::RewardsTimelineOf(const RevealPlan& plan) const {
    if (!plan.Slotted) return RewardsBundleTimeline;
    switch (plan.Prizes.size()) {
        case 2: return TwoRewardsBundleTimeline;
        case 3: return ThreeRewardsBundleTimeline;
        // One slot, and also any count that has no timeline of its own.
        default: return OneRewardBundleTimeline;
    }
}

void AnimationRewardsExposer::ResetAllRewardsAnimations() const {
    for (const Timeline& timeline :
         {CloseBundleTimeline, RewardsBundleTimeline, OneRewardBundleTimeline, TwoRewardsBundleTimeline,
          ThreeRewardsBundleTimeline, CoinsRewardBundleTimeline, OpenBundleTimeline}) {
        timeline.Stop();
        timeline.EvaluateTime(0);
    }
    Prepare({});
    GrayBack.SetAlpha(0);
    Ribbon.SetAlpha(0);
    Buttons.SetAlpha(0);
    // Leaves the overlay inactive, so a reveal has to activate it again after the reset.
    SetActive(false);
}

// For a prize with a Stock, a balance of 12 and an amount of 3 count from 9 to 12. If the balance
// is still 1, the amount takes its place and the count runs from 0 to 3, not from below zero.
// Vertical values change sign on their way to the scene.
Value AnimationRewardsExposer::Describe(const RevealPrize& prize) const {
    // The reward is usually credited already, so the button counts up to the balance.
    const int stock = prize.Stock ? std::max(currencies->Balance(*prize.Stock), prize.Amount) : 0;
    return Value::Record{{"picture", prize.Picture},
                         {"label", prize.Label},
                         {"before", stock - prize.Amount},
                         {"after", stock},
                         {"x", prize.Place.X},
                         {"y", -prize.Place.Y},
                         {"scale", prize.Scale},
                         {"startPoint", prize.StartPoint},
                         {"endOffsetX", prize.EndOffset.X},
                         {"endOffsetY", -prize.EndOffset.Y}};
}

}  // namespace tessary::economy
