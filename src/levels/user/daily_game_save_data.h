/*
 * Declares the record of one daily puzzle result and the save that holds one record per date.
 * Users work with the interface through a shared pointer, while loading and writing need the
 * concrete class for its JSON fields.
 */
#pragma once

#include "levels/user/user_save_data.h"

namespace tessary::levels {

namespace DailyGameConst {
// Also the key format in the save file, so another format would no longer find stored results.
// With the year first, text order is date order.
inline constexpr const char* DailyGameDateFormat = "yyyy-MM-dd";
}

struct DailyLevelSaveData : LevelSaveData {
    DateTime Date{};
    std::string Id{};

    void Fields(JsonFields& json);
};

/// One result per date on which a daily puzzle was finished.
class IDailyGameSaveData {
public:
    virtual ~IDailyGameSaveData() = default;

    virtual Optional<DailyLevelSaveData> DailyLevelSave(DateTime date) const = 0;
    virtual void SaveLevel(const DailyLevelSaveData& levelSave) = 0;
    virtual std::vector<DailyLevelSaveData> FilterDailySaveData(
        const std::function<bool(const DailyLevelSaveData&)>& filter) const = 0;
};

class DailyGameSaveData final : public IDailyGameSaveData {
public:
    static DailyGameSaveData CreateDefault();

    Optional<DailyLevelSaveData> DailyLevelSave(DateTime date) const override;
    void SaveLevel(const DailyLevelSaveData& levelSave) override;
    std::vector<DailyLevelSaveData> FilterDailySaveData(
        const std::function<bool(const DailyLevelSaveData&)>& filter) const override;
    // False when the JSON had no level map, which tells a damaged save from an empty one.
    bool IsValid() const { return dailyLevelSaveData.has_value(); }

    void Fields(JsonFields& json);

private:
    std::optional<std::map<std::string, DailyLevelSaveData>> dailyLevelSaveData;
};

/// Bound as `IReadOnlyReactiveProperty<DailyGameSaveDataPtr>`, which has no value until its start-up step.
using DailyGameSaveDataPtr = std::shared_ptr<IDailyGameSaveData>;

}  // namespace tessary::levels
