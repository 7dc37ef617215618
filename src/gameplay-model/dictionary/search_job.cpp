/*
 * Finds words in a binary trie stored as one bit for each possible edge. The number of set bits up
 * to and including an edge is the number of the node it leads to, so no pointers are stored. The
 * constructor prepares the bits and running totals that Execute reads.
 */
#include "gameplay-model/dictionary/search_job.h"

#include <bit>
#include <cstring>

namespace tessary::gameplay_model {

SearchJob::SearchJob(const BitwiseSave& encodedTrie) : nodesHasChildren((encodedTrie.Binary.size() + 7) / 8) {
    std::memcpy(nodesHasChildren.data(), encodedTrie.Binary.data(), encodedTrie.Binary.size());
    setBitsBefore.reserve(nodesHasChildren.size());
    std::uint32_t total = 0;
    for (std::uint64_t& bits : nodesHasChildren) {
        // On a little-endian host this puts the first byte on top, so edge 0 is bit 63, as the
        // shift in Execute expects.
        bits = std::byteswap(bits);
        setBitsBefore.push_back(total);
        total += std::popcount(bits);
    }
}

bool SearchJob::Execute(std::u16string_view word) const {
    std::size_t node = 0;
    for (std::size_t i = 0; i <= word.size(); ++i) {
        // The extra pass feeds a zero byte after the last letter, so a mere prefix of a stored
        // word does not match.
        const std::uint8_t byte = i < word.size() ? EncodeLetter(word[i]) : 0;
        for (int shift = 7; shift >= 0; --shift) {
            const std::size_t edge = 2 * node + ((byte >> shift) & 1);
            const std::uint64_t upToEdge = nodesHasChildren[edge / 64] >> (63 - edge % 64);
            if ((upToEdge & 1) == 0) return false;
            // If edges 0 and 1 of the root are both set, edge 1 leads to node 0 + 2 = 2.
            node = setBitsBefore[edge / 64] + std::popcount(upToEdge);
        }
    }
    return true;
}

std::size_t SearchJob::MemoryUsed() const {
    return nodesHasChildren.size() * (sizeof(std::uint64_t) + sizeof(std::uint32_t));
}

}  // namespace tessary::gameplay_model
