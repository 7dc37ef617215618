#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessary::gameplay_model {

// A word list as a binary trie over the bits of its words. Nodes are stored in level order with two bits each,
// "has a 0-child" and "has a 1-child", so the n-th set bit leads to node n and no pointers are needed.
struct BitwiseSave {
    static constexpr std::size_t BitsPerBlock = 255;
    static constexpr std::size_t BlocksPerChunk = 257;

    std::vector<std::uint8_t> Binary;
    std::vector<std::uint16_t> Chunks;  // set bits in each chunk
    std::vector<std::uint8_t> Blocks;   // set bits in each block
    int MaxWordLength = 0;
    int MinWordLength = 0;

    static BitwiseSave Build(const std::vector<std::u16string>& words);

    // Empty when the bytes are damaged.
    static std::optional<BitwiseSave> Parse(std::string_view bytes);
    std::string Serialize() const;
};

inline std::string DictionaryAssetPath(const std::string& locale) {
    return "Bitwise_Dictionary_" + locale;
}

// The trie knows ASCII only: every other letter is a "?".
constexpr std::uint8_t EncodeLetter(char16_t letter) {
    return letter < 0x80 ? static_cast<std::uint8_t>(letter) : '?';
}

}  // namespace tessary::gameplay_model
