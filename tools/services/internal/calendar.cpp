/*
 * Computes the calendar of seasons and periods from the time or an id alone, with nothing stored.
 * Each week has two periods, Monday to Friday and Friday to Monday, numbered without a break. A
 * season is looked up by month, and FindSeason gathers its periods by walking their numbers.
 */
#include "services/internal/calendar.h"

#include <algorithm>
#include <array>

namespace tessary::services {
namespace {

using namespace std::chrono;

constexpr std::array Languages{"en_US", "fr_FR", "de_DE", "it_IT", "es_ES", "pt_BR", "nl_NL", "da_DK"};
constexpr year_month FirstMonth = 2024y / January;
// The first of January 2024 is a Monday, so period 1 starts exactly with the first month.
constexpr sys_days FirstMonday = FirstMonth / 1;
constexpr days MondayToFriday{4};

// A season id reads as its month (from 1), its league and its language: 3912 is month 39, individual, German.
constexpr int IdsPerMonth = 100;
constexpr int IdsPerLeague = 10;
constexpr int LastMonth = 12 * 1000;

// Odd ids are the first part of a week, even ids the rest: 1 runs from 1 to 5 January 2024, 2 from
// 5 to 8 January, and 3 starts on the 8th.
Period PeriodNumber(std::int64_t id) {
    const sys_days monday = FirstMonday + weeks((id - 1) / 2);
    const sys_days friday = monday + MondayToFriday;
    return id % 2 == 1 ? Period{{monday, friday}, id} : Period{{friday, monday + weeks(1)}, id};
}

// The inverse of PeriodNumber. 10 January 2024 is 9 days in: week 1 with 2 days over, which is
// less than 4, so the id is 2 * 1 + 1 = 3.
std::int64_t PeriodIdAt(sys_seconds time) {
    const auto week = floor<weeks>(time - FirstMonday);
    return 2 * week.count() + (time - FirstMonday - week < MondayToFriday ? 1 : 2);
}

int MonthOf(const Period& period) {
    // End is exclusive, so the day before it decides: a period that ends at midnight on 1 July
    // belongs to June.
    const year_month_day lastDay{floor<days>(period.End) - days(1)};
    return static_cast<int>((lastDay.year() / lastDay.month() - FirstMonth).count()) + 1;
}

int MonthAt(sys_seconds time) {
    // Month 0 has no seasons, as FindSeason rejects it, yet the month after it is the first one.
    return time < FirstMonday ? 0 : MonthOf(PeriodNumber(PeriodIdAt(time)));
}

std::vector<Season> SeasonsOfMonth(int month, League kind) {
    std::vector<Season> seasons;
    for (int language = 0; language < std::ssize(Languages); ++language) {
        if (auto season = FindSeason(month * IdsPerMonth + static_cast<int>(kind) * IdsPerLeague + language)) {
            seasons.push_back(std::move(*season));
        }
    }
    return seasons;
}

}  // namespace

// The pointer leads into this season's own Periods and is valid only as long as they are; null
// when the time lies outside the season.
const Period* Season::PeriodAt(sys_seconds time) const {
    const auto found = std::ranges::find_if(Periods, [&](const Period& period) { return period.Contains(time); });
    return found == Periods.end() ? nullptr : &*found;
}

std::vector<Season> SeasonsAt(sys_seconds time, League kind) {
    return SeasonsOfMonth(MonthAt(time), kind);
}

std::vector<Season> SeasonsAfter(sys_seconds time, League kind) {
    return SeasonsOfMonth(MonthAt(time) + 1, kind);
}

std::optional<Season> FindSeason(int id) {
    const int month = id / IdsPerMonth;
    const auto kind = static_cast<League>(id % IdsPerMonth / IdsPerLeague);
    const int language = id % IdsPerLeague;
    // Also turns away negative ids, whose month comes out below 1.
    if (month < 1 || month > LastMonth || language >= std::ssize(Languages)) return std::nullopt;
    if (kind != League::Individual && kind != League::Team) return std::nullopt;

    std::vector<Period> periods;
    const sys_days firstDay = (FirstMonth + months(month - 1)) / 1;
    // The period that holds the first of the month ends in that month, so there is at least one.
    // February 2024 starts with period 9, from 29 January to 2 February.
    for (auto periodId = PeriodIdAt(firstDay); MonthOf(PeriodNumber(periodId)) == month; ++periodId) {
        periods.push_back(PeriodNumber(periodId));
    }
    return Season{{periods.front().Start, periods.back().End}, id, kind, Languages[language], periods};
}

}  // namespace tessary::services
