#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>

namespace tessary::analytics {

/// Counts that are worth an event of their own, early in the life of an installation.
struct Milestones {
    static constexpr int Last = 250;

    const char* Prefix;
    int Every;

    std::optional<std::string> EventAt(int count) const {
        if (count < 1 || count > Last || count % Every != 0) return std::nullopt;
        return fmt::format("{}{}", Prefix, count);
    }
};

inline constexpr Milestones GamesStarted{"game_started_", 10};
inline constexpr Milestones FullScreenAdsShown{"fullscreen_ad_shown_", 25};

}  // namespace tessary::analytics
