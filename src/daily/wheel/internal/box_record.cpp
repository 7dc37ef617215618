/*
 * Turns an opened box into its storable form, with the reward's details packed as a small JSON
 * text inside the outer record.
 */
#include "daily/wheel/internal/box_record.h"

#include <fmt/format.h>

namespace tessary::daily {
namespace {

// A currency of type 2 and amount 50 becomes {"ct":2,"ca":50}; a discount is written with its
// duration and type instead.
std::string ConfigOf(const economy::IRewardable& reward) {
    if (const auto* currency = reward.As<economy::Currency>())
        return fmt::format(R"({{"ct":{},"ca":{}}})", std::to_underlying(currency->CurrencyType), currency->Amount);
    if (const auto* discount = reward.As<economy::TimedDiscount>())
        return fmt::format(R"({{"d":{},"t":{}}})", discount->Duration, std::to_underlying(discount->Type));
    throw std::out_of_range(reward.As<economy::Theme>() ? "Impossible theme reward in daily reward !"
                                                        : "Impossible unknown reward in daily reward !");
}

}  // namespace

BoxIndexAndRewardableJson BoxIndexAndRewardableJson::From(const DailyRewardBoxOpenInfo& box) {
    return {box.BoxIndex, {std::to_underlying(box.Reward->GetRewardType()), {ConfigOf(*box.Reward)}}};
}

}  // namespace tessary::daily
