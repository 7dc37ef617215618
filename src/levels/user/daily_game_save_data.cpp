/*
 * Stores daily puzzle results in a map keyed by the formatted date, and converts them to and from
 * JSON. The time of day is dropped from a key, so a date has one entry. Nothing here touches the
 * disk.
 */
#include "levels/user/daily_game_save_data.h"

#include "platform/json/json.h"

namespace tessary::levels {

using DailyGameConst::DailyGameDateFormat;

void DailyLevelSaveData::Fields(JsonFields& json) {
    LevelSaveData::Fields(json);
    std::string date = Date.ToString(DailyGameDateFormat);
    json("Date", date)("Id", Id);
    // The code above serves both directions. When reading, the text has just been replaced from
    // the JSON and must be turned back into a date.
    if (!json.IsReading()) return;

    const auto parsed = DateTime::TryParseExact(date, DailyGameDateFormat);
    if (!parsed) throw JsonException("\"" + date + "\" is not a date");
    Date = *parsed;
}

DailyGameSaveData DailyGameSaveData::CreateDefault() {
    DailyGameSaveData save;
    // Without an engaged map the save counts as invalid and the calls to value() throw.
    save.dailyLevelSaveData.emplace();
    return save;
}

Optional<DailyLevelSaveData> DailyGameSaveData::DailyLevelSave(DateTime date) const {
    const auto save = dailyLevelSaveData.value().find(date.ToString(DailyGameDateFormat));
    if (save == dailyLevelSaveData->end()) return {};
    return Optionals::Of(save->second);
}

// Overwrites the date's entry without comparing; the caller decides which result is better.
void DailyGameSaveData::SaveLevel(const DailyLevelSaveData& levelSave) {
    dailyLevelSaveData.value()[levelSave.Date.ToString(DailyGameDateFormat)] = levelSave;
}

std::vector<DailyLevelSaveData> DailyGameSaveData::FilterDailySaveData(
    const std::function<bool(const DailyLevelSaveData&)>& filter) const {
    std::vector<DailyLevelSaveData> kept;
    for (const auto& [date, save] : dailyLevelSaveData.value()) {
        if (filter(save)) kept.push_back(save);
    }
    return kept;
}

void DailyGameSaveData::Fields(JsonFields& json) {
    json("DailyLevelSaveData", dailyLevelSaveData);
}

}  // namespace tessary::levels
