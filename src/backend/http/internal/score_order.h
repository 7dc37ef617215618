#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

// The order of players and of teams alike. Ties keep the order of the reply.
namespace tessary::backend {

template <class TScore>
void SortBestFirst(std::vector<TScore>& scores) {
    std::ranges::stable_sort(scores, std::greater{},
                             [](const TScore& entry) { return std::pair(entry.Score, entry.LastPlayedTimestamp); });
}

template <class TScore>
void SortByRank(std::vector<TScore>& scores) {
    std::ranges::stable_sort(scores, {}, &TScore::Rank);
}

}  // namespace tessary::backend
