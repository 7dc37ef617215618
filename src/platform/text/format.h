#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "platform/text/culture.h"
#include "platform/text/date_time.h"
#include "platform/text/strings.h"

namespace tessary {

struct FormatException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// `pattern` is empty (the shortest exact form), "N2" (grouped), "F2", "D3", "X8", or made of "0", "#", "," and "."
/// such as "00" or "#,##0.##". Halves round away from zero.
std::string FormatNumber(double value, std::string_view pattern = {}, const Culture& culture = Culture::Invariant());

/// One parameter of a composite format. A type of the game takes part through a `ToString()` member or a free
/// `ToString(value)` beside it; an enumeration without one shows its number.
class FormatArgument {
public:
    template <class T>
    FormatArgument(const T& argument) : value(Convert(argument)) {}

    std::string Render(std::string_view pattern, const Culture& culture) const;

private:
    using Value = std::variant<std::string, int64_t, float, double, DateTime>;

    template <class T>
    static Value Convert(const T& argument) {
        if constexpr (std::convertible_to<const T&, std::string_view>)
            return std::string(std::string_view(argument));
        else if constexpr (std::same_as<T, char16_t> || std::convertible_to<const T&, std::u16string_view>)
            return ToUtf8(argument);
        else if constexpr (std::same_as<T, bool>)
            return std::string(argument ? "True" : "False");
        else if constexpr (std::same_as<T, char>)
            return std::string(1, argument);
        else if constexpr (std::integral<T>)
            return static_cast<int64_t>(argument);
        else if constexpr (std::floating_point<T> || std::same_as<T, DateTime>)
            return argument;
        else if constexpr (requires { argument.ToString(); })
            return std::string(argument.ToString());
        else if constexpr (requires { ToString(argument); })
            return std::string(ToString(argument));
        else {
            static_assert(std::is_enum_v<T>, "Give this type a ToString to format it");
            return static_cast<int64_t>(argument);
        }
    }

    Value value;
};

/// Fills "{0}", "{1:00}", "{2,5}" or "{3:yyyy-MM-dd}" with the arguments; "{{" and "}}" are braces.
/// Throws FormatException for a malformed format or a missing argument.
std::string FormatList(const Culture& culture, std::string_view format, std::span<const FormatArgument> arguments);

template <class... Arguments>
std::string Format(const Culture& culture, std::string_view format, const Arguments&... arguments) {
    const std::initializer_list<FormatArgument> list{FormatArgument(arguments)...};
    return FormatList(culture, format, list);
}

template <class... Arguments>
std::string Format(std::string_view format, const Arguments&... arguments) {
    return Format(Culture::Invariant(), format, arguments...);
}

}  // namespace tessary
