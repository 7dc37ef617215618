#pragma once

#include <optional>
#include <string>
#include <vector>

#include "economy/reveal/animation_rewards.h"
#include "platform/geometry.h"

namespace tessary {
class IAssets;
}

namespace tessary::economy {

struct RevealPrize {
    /// A picture's key.
    std::string Picture;
    std::string Label{};
    /// The balance that its button shows, and how much it adds to that.
    std::optional<CurrencyType> Stock{};
    int Amount = 0;
    /// Where it shows before it flies, from the middle of the stage. A bonus has its button straight below.
    Vec2 Place{};
    double Scale = 1;
    /// A bundle's prize flies from this point of the stage to its button, and ends this far from the button's
    /// centre, in the button's units. The stage holds the prize opposite that offset, so that it lands on the button.
    std::string StartPoint{};
    Vec2 EndOffset{};
};

enum class PrizeStyle { Bonus, Discount, Avatar, GoldAvatar };

/// What a request puts on the overlay.
struct RevealPlan {
    /// What opens first: "gift", the picture of a chest, or nothing.
    std::string Container{};
    /// These fly to the counter.
    std::optional<RevealPrize> Coins{};
    /// These fly each to its own button, or, as avatars, all to the profile button.
    std::vector<RevealPrize> Prizes{};
    PrizeStyle Style = PrizeStyle::Bonus;
    /// Seconds after the box starts to open at which the coins come out. Without it they stay in the box.
    std::optional<double> CoinsStart{};
    /// The prizes stand in a bundle's slots, at their start points, and fly by the timeline of their number.
    bool Slotted = false;
    /// The ribbon's text, and whether the ribbon shows: without a title it does not either.
    std::string Title{};
    bool RibbonShown = true;
    std::string Description{};

    bool GoesToProfile() const { return Style == PrizeStyle::Avatar || Style == PrizeStyle::GoldAvatar; }
};

/// So many of a currency, labelled "+3".
RevealPrize PrizeOf(const Currency& currency);

// These throw for a request that makes no sense.
/// `coinStartOffset` is that of the opening's coin signal; the coins fly only when it is above zero.
RevealPlan BundlePlan(const AnimationRewardConfig& config, double coinStartOffset);
RevealPlan AvatarPlan(const AnimationRewardConfig& config, const IAssets& assets);

}  // namespace tessary::economy
