#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The file "deviceList.bin": one record of six bytes per phone model, with the length of its name, its category and
// the hash of its name in little-endian order.
namespace tessary::framework::DeviceList {

inline constexpr std::string_view FileName = "deviceList.bin";

int32_t Hash(std::string_view model);
std::string Record(std::string_view model, uint8_t category);
/// The category of the first record that matches. Throws when the list ends inside a record before that.
std::optional<uint8_t> Find(std::string_view list, std::string_view model);

}  // namespace tessary::framework::DeviceList
