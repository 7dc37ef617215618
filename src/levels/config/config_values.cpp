/*
 * Keeps game settings in one table per type and reads or overrides them by key. The table that
 * holds a key fixes its type, so a getter of another type throws. Override parses text to fit that
 * type and changes existing entries only.
 */
#include "levels/config/config_values.h"

#include <optional>
#include <stdexcept>

#include "platform/text/strings.h"

namespace tessary::levels {
namespace {

template <class T>
const T& ValueIn(const ConfigValues::Table<T>& table, std::string_view key) {
    // The tables compare with std::less<>, so the search needs no temporary std::string.
    const auto entry = table.find(key);
    if (entry == table.end()) throw std::out_of_range("No configuration value of that type: " + std::string(key));
    return entry->second;
}

template <class T, class Parsed>
bool Replace(ConfigValues::Table<T>& table, std::string_view key, const std::optional<Parsed>& value) {
    const auto entry = table.find(key);
    // Neither an unknown key nor unparsed text changes the table, and no key is ever added here.
    if (entry == table.end() || !value) return false;
    entry->second = static_cast<T>(*value);
    return true;
}

std::optional<bool> TryParseBool(std::string_view text) {
    if (text == "1" || EqualsIgnoreCase(text, "true")) return true;
    if (text == "0" || EqualsIgnoreCase(text, "false")) return false;
    return std::nullopt;
}

}  // namespace

// Tries the tables in turn and stops at the first that accepts. Text for a string key always fits;
// for a bool key "TRUE" and "0" fit, while "yes" gives false and keeps the old value.
bool ConfigValues::Override(std::string_view key, std::string_view text) {
    return Replace(StringValues, key, std::optional(text)) || Replace(IntValues, key, TryParseInt(text)) ||
           Replace(LongValues, key, TryParseLong(text)) || Replace(DoubleValues, key, TryParseDouble(text)) ||
           Replace(FloatValues, key, TryParseDouble(text)) || Replace(BoolValues, key, TryParseBool(text));
}

const std::string& ConfigValues::GetStringValue(std::string_view key) const {
    return ValueIn(StringValues, key);
}
int64_t ConfigValues::GetLongValue(std::string_view key) const {
    return ValueIn(LongValues, key);
}
int ConfigValues::GetIntValue(std::string_view key) const {
    return ValueIn(IntValues, key);
}
double ConfigValues::GetDoubleValue(std::string_view key) const {
    return ValueIn(DoubleValues, key);
}
double ConfigValues::GetFloatValue(std::string_view key) const {
    // Widened from float, so a stored 0.1f comes back as about 0.100000001 and not as the double
    // 0.1.
    return ValueIn(FloatValues, key);
}
bool ConfigValues::GetBoolValue(std::string_view key) const {
    return ValueIn(BoolValues, key);
}

}  // namespace tessary::levels
