#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/json/json.h"
#include "platform/text/date_time.h"

// Fields of a reply whose form on the wire is not their form in the game.
namespace tessary::backend {

template <class T>
T ReadValue(JsonFields& json, std::string_view key) {
    T value{};
    json(key, value);
    return value;
}

inline TimeSpan ReadSeconds(JsonFields& json, std::string_view key) {
    return TimeSpan::FromSeconds(static_cast<double>(ReadValue<int64_t>(json, key)));
}

inline DateTime ReadUnixDate(JsonFields& json, std::string_view key) {
    return DateTime::FromUnixSeconds(ReadValue<int64_t>(json, key));
}

/// The services send 0 for "none".
inline std::optional<int> ReadOptionalId(JsonFields& json, std::string_view key) {
    const int id = ReadValue<int>(json, key);
    return id < 1 ? std::nullopt : std::optional(id);
}

}  // namespace tessary::backend
