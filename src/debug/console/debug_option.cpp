/*
 * Builds the debug panel's options, each with a name, a kind, and a getter and setter that work on
 * text whatever the type behind them. Property converts both ways, with fmt::format on reading and
 * Parse on writing. Parse throws before set is called, so bad input leaves the value as it was.
 */
#include "debug/console/debug_option.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <type_traits>

namespace tessary::debug {
namespace {

// A double has no kind of its own and falls under Text.
template <class T>
constexpr OptionKind KindOf = OptionKind::Text;
template <>
constexpr OptionKind KindOf<bool> = OptionKind::Switch;
template <>
constexpr OptionKind KindOf<int> = OptionKind::Integer;

template <class T>
T Parse(const std::string& text) {
    if constexpr (std::is_same_v<T, std::string>) {
        return text;
    } else if constexpr (std::is_same_v<T, bool>) {
        // fmt prints a bool as true or false, so a printed value reads back unchanged; other text,
        // such as 1 or True, counts as false.
        return text == "true";
    } else {
        T number{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // from_chars stops at the first character it cannot use, so the end check catches 12abc
        // and, for an int, 3.5. The isfinite test matters for double, where inf and nan do parse.
        if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
            throw std::invalid_argument(fmt::format("\"{}\" is not a valid number", text));
        return number;
    }
}

}  // namespace

DebugOption Operation(std::string name, std::function<void()> run) {
    return {std::move(name), OptionKind::Operation, [] { return std::string(); },
            [run = std::move(run)](const std::string&) { run(); }};
}

DebugOption ReadOnly(std::string name, std::function<std::string()> get) {
    // There is no setter to call, so the kind must be checked before writing.
    return {std::move(name), OptionKind::ReadOnly, std::move(get), nullptr};
}

template <class T>
DebugOption Property(std::string name, std::function<T()> get, std::function<void(T)> set) {
    return {std::move(name), KindOf<T>, [get = std::move(get)] { return fmt::format("{}", get()); },
            [set = std::move(set)](const std::string& text) { set(Parse<T>(text)); }};
}

// The template's body is visible in this source alone, so a new T needs a line here or the program
// will not link.
template DebugOption Property(std::string, std::function<bool()>, std::function<void(bool)>);
template DebugOption Property(std::string, std::function<int()>, std::function<void(int)>);
template DebugOption Property(std::string, std::function<double()>, std::function<void(double)>);
template DebugOption Property(std::string, std::function<std::string()>, std::function<void(std::string)>);

}  // namespace tessary::debug
