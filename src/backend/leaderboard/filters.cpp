/*
 * Parses filter text into conditions and tests a player's facts against them. The parser walks the
 * text with small cutters that shorten one shared view: a word, then what separates it, then a
 * word. FilterCollection keeps the result, and Matches asks Satisfies about its conditions.
 */
#include "backend/leaderboard/filters.h"

#include <algorithm>

namespace tessary::backend {
namespace {

constexpr std::string_view WordLetters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_";

// A `length` of npos takes all that is left: substr clamps it, and front.size() is the true count
// to remove.
std::string_view TakeFront(std::string_view& text, size_t length) {
    const std::string_view front = text.substr(0, length);
    text.remove_prefix(front.size());
    return front;
}

std::string_view TakeWord(std::string_view& text) {
    return TakeFront(text, text.find_first_not_of(WordLetters));
}

std::string_view TakeSeparator(std::string_view& text) {
    return TakeFront(text, text.find_first_of(WordLetters));
}

// A fact counts only if it is itself an "=". For the condition pf!=ios, the fact pf=android gives
// false == false and meets it, while pf=ios gives true == false and does not.
bool Satisfies(const Filter& fact, const Filter& condition) {
    return fact.Operator == FilterOperator::Equals && fact.Key == condition.Key &&
           (fact.Value == condition.Value) == (condition.Operator == FilterOperator::Equals);
}

}  // namespace

Optional<std::string> GetStringRepresentation(FilterOperator filterOperator) {
    switch (filterOperator) {
        case FilterOperator::Equals: return Optionals::Of<std::string>("=");
        case FilterOperator::NotEquals: return Optionals::Of<std::string>("!=");
    }
    // Reached for a value that names no enumerator, such as a cast from 2.
    return {};
}

std::optional<FilterOperator> GetFilterOperator(std::string_view text) {
    if (text == "=") return FilterOperator::Equals;
    if (text == "!=") return FilterOperator::NotEquals;
    return std::nullopt;
}

std::string Filter::ToString() const {
    return Format("{0}{1}{2}", Key, GetStringRepresentation(Operator), Value);
}

// Scanned by hand: std::regex recurses once per letter, and this text comes from the network.
std::vector<Filter> FilterParser::Deserialize(const std::string& filters) {
    std::vector<Filter> parsed;
    // The first character either belongs to a word or to a separator, so each round takes at least
    // one and the loop ends on any text.
    for (std::string_view rest = filters; !rest.empty();) {
        const std::string_view key = TakeWord(rest);
        const auto filterOperator = GetFilterOperator(TakeSeparator(rest));
        // The word after a wrong separator is left in place to become the next key: in "a, lg=fr"
        // the first round yields nothing and the second reads lg=fr.
        if (key.empty() || !filterOperator || rest.empty()) continue;
        // The value ends at the first character outside WordLetters, so "lg=fr-FR" gives the value
        // "fr".
        parsed.push_back({std::string(key), std::string(TakeWord(rest)), *filterOperator});
    }
    return parsed;
}

bool FilterCollection::Matches(const std::vector<Filter>& inputFilters) const {
    // With no conditions all_of is true, so a season without filters is open to every player.
    return std::ranges::all_of(filters, [&](const Filter& condition) {
        return std::ranges::any_of(inputFilters, [&](const Filter& fact) { return Satisfies(fact, condition); });
    });
}

std::string FilterCollection::ToString() const {
    std::vector<std::string> texts;
    for (const Filter& filter : filters) texts.push_back(filter.ToString());
    return "[" + Join(",", texts) + "]";
}

}  // namespace tessary::backend
