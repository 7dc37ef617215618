#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessary {
class JsonFields;
}

namespace tessary::backend {

/// Two to four numbers. A missing one counts lower than any, so 2.0 is older than 2.0.0.
struct Version {
    std::vector<int> Components;

    /// Throws FormatException.
    static Version Parse(std::string_view text);
    std::string ToString() const;
    auto operator<=>(const Version&) const = default;
};

/// The user service and the leaderboard service answer alike.
struct GetServerStatusResponse {
    std::optional<backend::Version> Version;

    void Fields(JsonFields& json);
    std::string ToString() const;
};

}  // namespace tessary::backend
