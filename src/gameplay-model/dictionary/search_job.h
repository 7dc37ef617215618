#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "gameplay-model/dictionary/bitwise_save.h"

namespace tessary::gameplay_model {

// Looks words up in its own copy of a trie.
class SearchJob {
public:
    explicit SearchJob(const BitwiseSave& encodedTrie);

    bool Execute(std::u16string_view word) const;
    std::size_t MemoryUsed() const;

private:
    bool GetBit(std::size_t index) const;
    std::size_t GetRank(std::size_t index) const;
    std::size_t GetChildIndex(std::size_t index) const { return 2 * GetRank(index) + 2; }
    std::uint64_t BitsAt(std::size_t wordIndex) const;

    std::vector<std::uint8_t> nodesHasChildren;
    // The asset's counts as running totals, so that a rank costs one read and a few popcounts.
    std::vector<std::uint32_t> rankOfBlock;
};

}  // namespace tessary::gameplay_model
