#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace tessary {
namespace detail {

// The values that can have a name: -1 to 99, then single bits up to 2^20.
inline constexpr int SmallEnumValues = 101;
inline constexpr int NamedEnumValues = SmallEnumValues + 14;

constexpr int EnumValueAt(int index) {
    return index < SmallEnumValues ? index - 1 : 128 << (index - SmallEnumValues);
}

template <auto Value>
constexpr std::string_view EnumeratorName() {
    std::string_view text = __PRETTY_FUNCTION__;  // "... [Value = Scope::Name]", or "... (Scope)7]" without a name
    text.remove_suffix(1);
    const size_t start = text.find_last_of(": )") + 1;
    return text[start - 1] == ':' ? text.substr(start) : std::string_view();
}

template <class Enum>
inline constexpr auto EnumNames = []<int... Index>(std::integer_sequence<int, Index...>) {
    return std::array{EnumeratorName<static_cast<Enum>(EnumValueAt(Index))>()...};
}(std::make_integer_sequence<int, NamedEnumValues>());

}  // namespace detail

/// The enumerator's name, or the number when it has none (or is neither below 100 nor a single bit).
template <class Enum>
    requires std::is_scoped_enum_v<Enum>
std::string EnumName(Enum value) {
    for (int i = 0; i < detail::NamedEnumValues; ++i) {
        const std::string_view name = detail::EnumNames<Enum>[i];
        if (!name.empty() && static_cast<Enum>(detail::EnumValueAt(i)) == value) return std::string(name);
    }
    return std::to_string(std::to_underlying(value));
}

template <class Enum>
std::optional<Enum> EnumFromName(std::string_view name) {
    for (int i = 0; i < detail::NamedEnumValues && !name.empty(); ++i) {
        if (detail::EnumNames<Enum>[i] == name) return static_cast<Enum>(detail::EnumValueAt(i));
    }
    return std::nullopt;
}

}  // namespace tessary
