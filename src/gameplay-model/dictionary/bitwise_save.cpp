/*
 * Builds the bit trie of a word list and converts it to and from the bytes of its asset. Build
 * sorts the encoded words and walks them level by level, while NodeBitWriter packs the bits and
 * counts the set ones. Serialize puts a header with sizes and checksum in front of the arrays, and
 * Parse accepts only bytes that agree with that header.
 */
#include "gameplay-model/dictionary/bitwise_save.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <span>

#include <zlib.h>

namespace tessary::gameplay_model {
namespace {

static_assert(std::endian::native == std::endian::little, "The asset stores its numbers as they lie in memory");

// The asset is this header followed by the three arrays.
struct Header {
    // Stays first, since Checksum skips exactly the leading bytes of this field.
    std::uint32_t checksum;
    std::uint32_t binarySize;
    std::uint32_t chunkCount;
    std::uint32_t blockCount;
    std::int32_t maxWordLength;
    std::int32_t minWordLength;
};

std::uint32_t Checksum(std::string_view asset) {
    asset.remove_prefix(sizeof(Header::checksum));
    return static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(asset.data()), asset.size()));
}

template <class T>
void Append(std::string& bytes, const T* values, std::size_t count) {
    bytes.append(reinterpret_cast<const char*>(values), count * sizeof(T));
}

template <class T>
std::vector<T> Take(std::string_view& bytes, std::size_t count) {
    std::vector<T> values(count);
    bytes.remove_prefix(bytes.copy(reinterpret_cast<char*>(values.data()), count * sizeof(T)));
    return values;
}

class NodeBitWriter {
public:
    explicit NodeBitWriter(BitwiseSave& save) : save(save) {}

    void Write(bool bit) {
        if (count % 8 == 0) save.Binary.push_back(0);
        if (count % BitwiseSave::BitsPerBlock == 0) save.Blocks.push_back(0);
        // A chunk is 255 * 257 = 65535 bits and a block 255, so even if all bits are set the
        // counts just fit std::uint16_t and std::uint8_t.
        if (count % (BitwiseSave::BitsPerBlock * BitwiseSave::BlocksPerChunk) == 0) save.Chunks.push_back(0);
        if (bit) {
            // The highest bit comes first: bit 9, counted from 0, is 0x40 of the second byte.
            save.Binary.back() |= 0x80 >> (count % 8);
            ++save.Blocks.back();
            ++save.Chunks.back();
        }
        ++count;
    }

private:
    BitwiseSave& save;
    std::size_t count = 0;
};

}  // namespace

BitwiseSave BitwiseSave::Build(const std::vector<std::u16string>& words) {
    BitwiseSave save;
    std::vector<std::string> encoded;
    for (const std::u16string& word : words) {
        const int length = static_cast<int>(word.size());
        save.MinWordLength = encoded.empty() ? length : std::min(save.MinWordLength, length);
        save.MaxWordLength = std::max(save.MaxWordLength, length);
        // The extra zero byte ends the word, so "AT" is no prefix of "ATE" and both end in a leaf.
        std::string& bytes = encoded.emplace_back(word.size() + 1, '\0');
        std::ranges::transform(word, bytes.begin(), EncodeLetter);
    }
    // Puts the words of a node side by side, those with a 0 bit first, as partition_point needs.
    std::ranges::sort(encoded);

    // A node is the run of sorted words that share its path.
    using Node = std::span<const std::string>;
    NodeBitWriter writer(save);
    std::vector<Node> level{encoded};
    for (std::size_t depth = 0; !level.empty(); ++depth) {
        const auto goesLeft = [depth](const std::string& word) { return (word[depth / 8] & (0x80 >> depth % 8)) == 0; };
        std::vector<Node> children;
        for (Node node : level) {
            // The words of this node are used up, so it is a leaf and gets two 0 bits; "AT" with
            // its zero byte ends at depth 24.
            if (!node.empty() && node.front().size() * 8 == depth) node = {};
            const auto split = std::ranges::partition_point(node, goesLeft);
            for (Node child : {Node(node.begin(), split), Node(split, node.end())}) {
                writer.Write(!child.empty());
                if (!child.empty()) children.push_back(child);
            }
        }
        level = std::move(children);
    }
    return save;
}

std::optional<BitwiseSave> BitwiseSave::Parse(std::string_view bytes) {
    Header header{};
    if (bytes.size() < sizeof header) return std::nullopt;
    std::memcpy(&header, bytes.data(), sizeof header);
    // 10 bytes of bits with one chunk and one block make 24 + 10 + 2 + 1 = 37; a longer input is
    // refused too.
    const std::size_t size = sizeof header + header.binarySize + std::size_t{header.chunkCount} * 2 + header.blockCount;
    if (bytes.size() != size || header.checksum != Checksum(bytes)) return std::nullopt;

    bytes.remove_prefix(sizeof header);
    // Braces evaluate from left to right, which matters because each Take moves the view on to the
    // next array.
    return BitwiseSave{Take<std::uint8_t>(bytes, header.binarySize), Take<std::uint16_t>(bytes, header.chunkCount),
                       Take<std::uint8_t>(bytes, header.blockCount), header.maxWordLength, header.minWordLength};
}

std::string BitwiseSave::Serialize() const {
    const auto count = [](const auto& values) { return static_cast<std::uint32_t>(values.size()); };
    Header header{0, count(Binary), count(Chunks), count(Blocks), MaxWordLength, MinWordLength};
    std::string bytes;
    Append(bytes, &header, 1);
    Append(bytes, Binary.data(), Binary.size());
    Append(bytes, Chunks.data(), Chunks.size());
    Append(bytes, Blocks.data(), Blocks.size());
    // Taken once all bytes are in place; the 0 written before does not matter, as Checksum leaves
    // that field out.
    header.checksum = Checksum(bytes);
    std::memcpy(bytes.data(), &header, sizeof header);
    return bytes;
}

}  // namespace tessary::gameplay_model
