#include "gameplay-model/dictionary/search_job.h"

#include <bit>
#include <cstring>

namespace tessary::gameplay_model {

SearchJob::SearchJob(const BitwiseSave& encodedTrie) {
    // Padded, so that 64 bits can be read at any position.
    nodesHasChildren.reserve(encodedTrie.Binary.size() + sizeof(std::uint64_t));
    nodesHasChildren.assign(encodedTrie.Binary.begin(), encodedTrie.Binary.end());
    nodesHasChildren.resize(nodesHasChildren.capacity());

    rankOfBlock.reserve(encodedTrie.Blocks.size());
    std::uint32_t rank = 0;
    for (std::uint8_t count : encodedTrie.Blocks) {
        rankOfBlock.push_back(rank);
        rank += count;
    }
}

bool SearchJob::Execute(std::u16string_view word) const {
    std::size_t position = 0;
    for (std::size_t i = 0; i <= word.size(); ++i) {
        const std::uint8_t byte = i < word.size() ? EncodeLetter(word[i]) : 0;
        for (int shift = 7; shift >= 0; --shift) {
            const std::size_t child = position + ((byte >> shift) & 1);
            if (!GetBit(child)) return false;
            position = GetChildIndex(child);
        }
    }
    return true;
}

std::size_t SearchJob::MemoryUsed() const {
    return nodesHasChildren.capacity() + rankOfBlock.capacity() * sizeof(std::uint32_t);
}

bool SearchJob::GetBit(std::size_t index) const {
    return (nodesHasChildren[index / 8] & (0x80 >> index % 8)) != 0;
}

std::uint64_t SearchJob::BitsAt(std::size_t wordIndex) const {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &nodesHasChildren[wordIndex * sizeof bits], sizeof bits);
    return std::byteswap(bits);
}

std::size_t SearchJob::GetRank(std::size_t index) const {
    const auto countLeading = [this](std::size_t end) {
        return std::popcount(BitsAt(end / 64) & ~(~0ULL >> end % 64));
    };
    const std::size_t block = index / BitwiseSave::BitsPerBlock;
    const std::size_t start = block * BitwiseSave::BitsPerBlock;

    std::size_t rank = rankOfBlock[block] + countLeading(index);
    for (std::size_t word = start / 64; word < index / 64; ++word) rank += std::popcount(BitsAt(word));
    return rank - countLeading(start);
}

}  // namespace tessary::gameplay_model
