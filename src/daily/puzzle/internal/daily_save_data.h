#pragma once

#include <string>
#include <vector>

#include "platform/json/json.h"
#include "platform/text/date_time.h"

namespace tessary::daily {

class DailyDaySaveData {
public:
    DailyDaySaveData() = default;
    /// A day that has just been unlocked.
    explicit DailyDaySaveData(DateTime day) : IsUnlock(true), date(day), dateText(day.ToString("o")) {}

    DateTime Date() const { return date; }
    void IncrementCompletedGridCount(int gridPerDay);
    void Fields(JsonFields& json);

    int CompletedGridCount = 0;
    bool IsUnlock = false;
    bool IsCompleted = false;

private:
    DateTime date;
    std::string dateText;
};

/// The older save, which knew only the unlocked days. It is read once, to migrate it.
struct DailyPuzzleSaveMetaData {
    struct DailyPuzzleUnlocked {
        std::vector<std::string> Dates;

        void Fields(JsonFields& json) { json("UnlockedDate", Dates); }
    };

    DailyPuzzleUnlocked Unlocked;

    void Fields(JsonFields& json) { json("UnlockedDateData", Unlocked); }
};

struct DailySaveData {
    /// Throws JsonException for a day that is no date.
    static DailySaveData FromMetaData(const DailyPuzzleSaveMetaData& old);

    /// Only the days of that month.
    DailySaveData FilterDate(DateTime current) const;
    const DailyDaySaveData* Find(DateTime date) const;
    DailyDaySaveData* Find(DateTime date);
    void Fields(JsonFields& json) { json("Data", Days); }

    std::vector<DailyDaySaveData> Days;
};

}  // namespace tessary::daily
