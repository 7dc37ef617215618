/*
 * Turns records into one line of text. Each name and value given to TextForm becomes a NamedText,
 * whose constructor passes the value to TextOf, and TextOf picks the form at compile time from
 * what the type offers. Vectors and optionals lead back into TextOf for their contents.
 */
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/enum_name.h"
#include "platform/text/format.h"

// How records of the backend are written to a log.
namespace tessary::backend {

/// Stands for a token wherever one would be written.
inline constexpr std::string_view SecretMask = "***";

// Declared ahead because ToSmartString and TextOf call each other.
template <class T>
std::string TextOf(const T& value);

namespace LogHelper {

/// "[{A}, {B}]"
template <class T>
std::string ToSmartString(const std::vector<T>& items) {
    std::vector<std::string> texts;
    // A vector of 1 and 2 gives "[{1}, {2}]", an empty one "[]".
    for (const T& item : items) texts.push_back("{" + TextOf(item) + "}");
    return "[" + Join(", ", texts) + "]";
}

}  // namespace LogHelper

template <class T>
std::string TextOf(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return EnumName(value);
    } else if constexpr (requires { value.HasValue; }) {
        return value.HasValue ? TextOf(*value) : "Optional is Empty";
    } else if constexpr (requires { value.has_value(); }) {
        // An empty std::optional leaves nothing after the name, as in "Version: ".
        return value.has_value() ? TextOf(*value) : "";
    } else if constexpr (requires { LogHelper::ToSmartString(value); }) {
        return LogHelper::ToSmartString(value);
    } else {
        return Format("{0}", value);
    }
}

struct NamedText {
    // Not explicit, so that a braced pair such as {"Version", Version} converts. The text is made
    // at once, and no reference to the value is kept.
    template <class T>
    NamedText(std::string_view name, const T& value) : Text(std::string(name) + ": " + TextOf(value)) {}

    std::string Text;
};

/// "Name: value, Name: value"
inline std::string TextForm(std::initializer_list<NamedText> members) {
    std::vector<std::string> texts;
    for (const NamedText& member : members) texts.push_back(member.Text);
    return Join(", ", texts);
}

}  // namespace tessary::backend
