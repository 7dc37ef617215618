#pragma once

#include <string_view>

#include "economy/rewards/rewardable.h"

// The name of the `Icon` that stands for a reward, on every screen.
namespace tessary::economy {

std::string_view IconOf(CurrencyType currency);
/// That of the bonus which it makes cheaper.
std::string_view IconOf(TimedDiscountType discount);
/// More coins make a bigger heap.
std::string_view IconOf(const IRewardable& reward);

}  // namespace tessary::economy
