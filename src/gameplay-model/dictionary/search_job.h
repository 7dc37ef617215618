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
    // The asset counts per 255 bits, which leaves up to five popcounts for each step of a look-up.
    // A running total per 64 bits leaves one.
    std::vector<std::uint64_t> nodesHasChildren;
    std::vector<std::uint32_t> setBitsBefore;
};

}  // namespace tessary::gameplay_model
