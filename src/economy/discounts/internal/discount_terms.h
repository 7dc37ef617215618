#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "ads/rewarded/rewarded_video.h"
#include "economy/rewards/rewardable.h"

namespace tessary::economy {

/// What tells one kind of timed discount from another.
struct DiscountTerms {
    TimedDiscountType Type;
    std::string_view PreferenceSaveKey;
    std::string_view TextName;  // in the keys of its title and description
    std::string_view FallbackDescription;
    /// The configuration values that it swaps. The ad-free multipliers have none, and no video extends them.
    std::string_view DiscountedValueKey{};
    std::string_view NormalValueKey{};
    std::optional<ads::RewardedAdSourceType> ExtensionVideo{};
    std::string_view ExtensionMinutesKey{};
};

std::span<const DiscountTerms> AllDiscountTerms();
/// Throws std::out_of_range for a number that is no discount.
const DiscountTerms& TermsOf(TimedDiscountType type);

}  // namespace tessary::economy
