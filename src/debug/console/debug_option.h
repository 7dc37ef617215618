#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tessary::debug {

enum class OptionKind { Operation, Switch, Integer, Text, ReadOnly };

/// One row of the panel, made by the functions below. Its value travels as the text that the row shows.
struct DebugOption {
    std::string Name;
    OptionKind Kind{};
    std::function<std::string()> Read;
    /// Runs an operation, or sets a property. Throws std::invalid_argument for a text that is no value of its type.
    std::function<void(const std::string&)> Apply;
};

using OptionList = std::vector<DebugOption>;

DebugOption Operation(std::string name, std::function<void()> run);
DebugOption ReadOnly(std::string name, std::function<std::string()> get);

/// `T` is bool, int, double or std::string.
template <class T>
DebugOption Property(std::string name, std::function<T()> get, std::function<void(T)> set);

/// A value that the category keeps as an argument for its operations.
template <class T>
DebugOption Field(std::string name, T& value) {
    return Property<T>(
        std::move(name), [&value] { return value; }, [&value](T changed) { value = std::move(changed); });
}

/// A page of the panel. Whatever is bound as one appears there.
class IDebugConsoleOptionsCategory {
public:
    virtual ~IDebugConsoleOptionsCategory() = default;
    virtual std::string GetName() const = 0;
    /// They refer to the category, and are good for as long as it lives.
    virtual OptionList GetOptions() = 0;
};

namespace DebugConsoleOptionsNameHelper {

inline constexpr std::string_view CategoryNamePrefix = "1 - ";

/// What the panel calls the category.
inline std::string CategoryName(const IDebugConsoleOptionsCategory& category) {
    return std::string(CategoryNamePrefix) + category.GetName();
}

}  // namespace DebugConsoleOptionsNameHelper

struct DebugConsoleOptionsCategoryComparer {
    static int Compare(const IDebugConsoleOptionsCategory& x, const IDebugConsoleOptionsCategory& y) {
        return x.GetName().compare(y.GetName());
    }

    bool operator()(const IDebugConsoleOptionsCategory* x, const IDebugConsoleOptionsCategory* y) const {
        return Compare(*x, *y) < 0;
    }
};

}  // namespace tessary::debug
