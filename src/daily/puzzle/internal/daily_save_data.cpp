/*
 * Converts the daily puzzle's save between JSON and days in memory, and finds or filters those
 * days. Dates are compared by calendar day. A text that is not a date throws, which rejects the
 * whole save being read rather than one day.
 */
#include "daily/puzzle/internal/daily_save_data.h"

#include <algorithm>

#include "daily/puzzle/daily_date_helper.h"

namespace tessary::daily {
namespace {

constexpr std::string_view DayPattern = "yyyy-MM-dd";

DateTime ParseDay(const std::string& text) {
    const std::optional<DateTime> day = DateTime::TryParseExact(text, DayPattern);
    if (!day) throw JsonException("\"" + text + "\" is not a date");
    return *day;
}

// One template serves both the const and the mutable `Find`. The pointer leads into the vector, so
// adding or removing days can make it invalid.
template <class Days>
auto* FindDay(Days& days, DateTime date) {
    const auto found = std::ranges::find_if(
        days, [date](const DailyDaySaveData& day) { return DailyDateHelper::AreDateTimeEqual(day.Date(), date); });
    return found == days.end() ? nullptr : &*found;
}

}  // namespace

void DailyDaySaveData::IncrementCompletedGridCount(int gridPerDay) {
    // With 2 grids per day, the second call completes the day. The flag is not taken back if the
    // number later rises to 3.
    if (++CompletedGridCount >= gridPerDay) IsCompleted = true;
}

void DailyDaySaveData::Fields(JsonFields& json) {
    json("Date", dateText)("CompletedGridCount", CompletedGridCount);
    json("UnlockedDateData", IsUnlock)("CompletedDateData", IsCompleted);
    // The time and the zone are ignored, so that travelling does not move a day.
    if (json.IsReading()) date = ParseDay(dateText.substr(0, DayPattern.size()));
}

DailySaveData DailySaveData::FromMetaData(const DailyPuzzleSaveMetaData& old) {
    DailySaveData save;
    // An old date must match the pattern in full. Its day comes over as unlocked, with no grid
    // counted.
    for (const std::string& day : old.Unlocked.Dates) save.Days.emplace_back(ParseDay(day));
    return save;
}

DailySaveData DailySaveData::FilterDate(DateTime current) const {
    DailySaveData month = *this;
    std::erase_if(month.Days, [current](const DailyDaySaveData& day) {
        return !DailyDateHelper::AreDateTimeInSameMonth(day.Date(), current);
    });
    return month;
}

const DailyDaySaveData* DailySaveData::Find(DateTime date) const {
    return FindDay(Days, date);
}

DailyDaySaveData* DailySaveData::Find(DateTime date) {
    return FindDay(Days, date);
}

}  // namespace tessary::daily
