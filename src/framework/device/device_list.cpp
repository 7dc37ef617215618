/*
 * Builds and searches a binary list of fixed-size records that identify phone models by name
 * length and hash. Record and Find share one layout, so a change to it must reach both, as well as
 * the existing list files.
 */
#include "framework/device/device_list.h"

#include <stdexcept>

#include "platform/storage/crypto.h"
#include "platform/text/strings.h"

namespace tessary::framework::DeviceList {
namespace {

constexpr size_t HashSize = 4;
constexpr size_t RecordSize = 2 + HashSize;
constexpr size_t MaxNameLength = 255;

}  // namespace

int32_t Hash(std::string_view model) {
    const auto digest = Md5(model);
    uint32_t hash = 0;
    // The first digest byte becomes the lowest: bytes 01 02 03 04 give 0x04030201.
    for (size_t i = 0; i < HashSize; ++i) hash |= uint32_t{digest[i]} << (8 * i);
    return static_cast<int32_t>(hash);
}

std::string Record(std::string_view model, uint8_t category) {
    // The length counts UTF-16 units, not the bytes of the string, and must fit in one byte.
    const size_t length = ToUtf16(model).size();
    if (length > MaxNameLength) throw std::length_error("A model name has at most 255 characters");
    std::string record{static_cast<char>(length), static_cast<char>(category)};
    const auto hash = static_cast<uint32_t>(Hash(model));
    for (size_t i = 0; i < HashSize; ++i) record += static_cast<char>(hash >> (8 * i));
    return record;
}

std::optional<uint8_t> Find(std::string_view list, std::string_view model) {
    // Checked first because Record would throw for such a name.
    if (ToUtf16(model).size() > MaxNameLength) return std::nullopt;
    const std::string wanted = Record(model, 0);
    for (; !list.empty(); list.remove_prefix(RecordSize)) {
        if (list.size() < RecordSize) throw std::runtime_error("The device list ends inside a record");
        // Byte 1 is skipped since it holds the category, for which the wanted record has only a
        // placeholder 0.
        if (list[0] == wanted[0] && list.substr(2, HashSize) == wanted.substr(2)) return static_cast<uint8_t>(list[1]);
    }
    return std::nullopt;
}

}  // namespace tessary::framework::DeviceList
