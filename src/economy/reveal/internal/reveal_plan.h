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
    /// Without a title there is no ribbon.
    std::string Title{};
    std::string Description{};

    bool GoesToProfile() const { return Style == PrizeStyle::Avatar || Style == PrizeStyle::GoldAvatar; }
};

/// So many of a currency, labelled "+3".
RevealPrize PrizeOf(const Currency& currency);

// These throw for a request that makes no sense.
RevealPlan BundlePlan(const AnimationRewardConfig& config);
RevealPlan AvatarPlan(const AnimationRewardConfig& config, const IAssets& assets);

}  // namespace tessary::economy
