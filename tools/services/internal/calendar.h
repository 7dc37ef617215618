#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tessary::services {

enum class League { Individual = 1, Team = 2 };

/// From `Start` up to, but not including, `End`.
struct Span {
    std::chrono::sys_seconds Start;
    std::chrono::sys_seconds End;

    bool Contains(std::chrono::sys_seconds time) const { return Start <= time && time < End; }
};

/// Ends at midnight UTC after a Sunday or a Thursday. Ids count up from 1 across seasons.
struct Period : Span {
    std::int64_t Id;
};

/// The periods that end in one calendar month, so that one season follows the other without a gap.
struct Season : Span {
    int Id;
    League Kind;
    std::string Language;
    std::vector<Period> Periods;

    const Period* PeriodAt(std::chrono::sys_seconds time) const;
};

/// One season for each game language; none before the first month, January 2024.
std::vector<Season> SeasonsAt(std::chrono::sys_seconds time, League kind);
std::vector<Season> SeasonsAfter(std::chrono::sys_seconds time, League kind);
std::optional<Season> FindSeason(int id);

}  // namespace tessary::services
