#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/optional.h"

namespace tessary::backend {

enum class FilterOperator { Equals = 0, NotEquals = 1 };

Optional<std::string> GetStringRepresentation(FilterOperator filterOperator);
std::optional<FilterOperator> GetFilterOperator(std::string_view text);

/// A condition that a season sets, or a fact about the player such as lg=fr_FR.
struct Filter {
    std::string Key;
    std::string Value;
    FilterOperator Operator = FilterOperator::Equals;

    std::string ToString() const;
    bool operator==(const Filter&) const = default;
};

namespace FilterParser {

/// Every "key=value" and "key!=value" in the text; whatever lies between them is ignored.
std::vector<Filter> Deserialize(const std::string& filters);

}  // namespace FilterParser

/// The conditions of one season.
class FilterCollection {
public:
    FilterCollection() = default;
    explicit FilterCollection(const std::string& text) : filters(FilterParser::Deserialize(text)) {}

    /// Every condition must be met by a stated fact: "pf!=ios" fails for a player who says nothing of "pf".
    bool Matches(const std::vector<Filter>& inputFilters) const;

    auto begin() const { return filters.begin(); }
    auto end() const { return filters.end(); }
    std::string ToString() const;

private:
    std::vector<Filter> filters;
};

}  // namespace tessary::backend
