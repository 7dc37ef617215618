#pragma once

#include <algorithm>
#include <functional>

#include "platform/random.h"

namespace tessary::daily {

/// Whether the roll of a draw can be the total of the weights itself.
enum class RollRange { BelowTotal, UpToTotal };

/// The position of the first entry whose running sum of weights reaches the roll. Rolls start at 0, so the first entry
/// has one chance more than its weight; the reward tables are balanced with that. The table must not be empty.
template <class Table, class WeightOf>
size_t DrawByWeight(const Table& table, WeightOf weightOf, IRandom& random, RollRange range) {
    int total = 0;
    for (const auto& entry : table) total += std::invoke(weightOf, entry);
    const int roll = random.Range(0, range == RollRange::UpToTotal ? total + 1 : total);

    int sum = 0;
    for (size_t i = 0; i < table.size(); ++i) {
        sum += std::invoke(weightOf, table[i]);
        if (sum >= roll) return i;
    }
    return 0;  // Only negative weights lead here.
}

}  // namespace tessary::daily
