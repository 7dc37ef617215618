#pragma once

#include <array>
#include <string_view>

namespace tessary {

/// How one language writes numbers and dates. The data is the game's own, so every device shows the same texts.
struct Culture {
    /// "fr-FR"; empty for the invariant culture.
    std::string_view Name;
    std::string_view DecimalSeparator;
    std::string_view GroupSeparator;
    std::string_view DateSeparator;
    std::array<std::string_view, 12> MonthNames;
    std::array<std::string_view, 12> AbbreviatedMonthNames;
    /// From Sunday.
    std::array<std::string_view, 7> DayNames;
    std::array<std::string_view, 7> AbbreviatedDayNames;

    /// The culture of stored and logged texts.
    static const Culture& Invariant();
    /// By "fr-FR" or "fr_FR"; null when unknown.
    static const Culture* Find(std::string_view name);

    /// Alphabetical order as a reader of this language expects it: negative, zero or positive.
    int Compare(std::string_view a, std::string_view b) const;
};

}  // namespace tessary
