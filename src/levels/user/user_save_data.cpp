/*
 * Holds the progress of one language: an entry per saved level, the last completed level and the
 * highest index reached, along with the names of the files for it. The level map is optional so
 * that a parsed file without it differs from a save with no levels yet. Check `IsValid` before
 * using a parsed save, because the accessors call `value()`, which throws on a missing map.
 */
#include "levels/user/user_save_data.h"

#include "platform/json/json.h"
#include "platform/storage/data_folder.h"

namespace tessary::levels {

void LevelSaveData::Fields(JsonFields& json) {
    json("LevelStatus", LevelStatus)("SaveData", SaveData);
}

UserSaveData UserSaveData::CreateDefault() {
    UserSaveData save;
    // Creates the empty map, without which the new save would fail `IsValid`.
    save.levelSaveData.emplace();
    return save;
}

Optional<LevelSaveData> UserSaveData::TryGetLevelSave(const std::string& id) const {
    const auto save = levelSaveData.value().find(id);
    if (save == levelSaveData->end()) return {};
    return Optionals::Of(save->second);
}

std::vector<LevelSaveData> UserSaveData::FilterSaveData(const std::function<bool(const LevelSaveData&)>& filter) const {
    std::vector<LevelSaveData> kept;
    for (const auto& [id, save] : levelSaveData.value()) {
        if (filter(save)) kept.push_back(save);
    }
    return kept;
}

void UserSaveData::SaveLevel(const std::string& id, LevelSaveData save) {
    levelSaveData.value()[id] = save;
}

// Unlike `SetMaxLevelIndexCompleted`, this can lower the index.
void UserSaveData::ForceLastCompletedLevel(int index, std::string id) {
    maxLevelIndexCompleted = index;
    lastCompletedLevelId = std::move(id);
}

int UserSaveData::MaxLevelIndexCompleted() const {
    // Saves from before this field existed.
    if (!maxLevelIndexCompleted) {
        const auto isWon = [](const LevelSaveData& save) {
            return EndGameStatusHelper::IsWinningStatus(save.LevelStatus);
        };
        // Takes the number of wins as the index: three levels won and one lost give 3. The result
        // is kept in the mutable field, so it is counted once and goes into the next write.
        maxLevelIndexCompleted = static_cast<int>(FilterSaveData(isWon).size());
    }
    return *maxLevelIndexCompleted;
}

void UserSaveData::SetMaxLevelIndexCompleted(int index) {
    if (!maxLevelIndexCompleted || *maxLevelIndexCompleted < index) maxLevelIndexCompleted = index;
}

// These keys are the file format; renaming one would cut existing saves off from that field.
void UserSaveData::Fields(JsonFields& json) {
    json("LastCompletedLevelId", lastCompletedLevelId);
    json("MaxLevelIndexCompleted", maxLevelIndexCompleted);
    json("LevelSaveData", levelSaveData);
}

namespace ConfigPaths {

std::string UserSaveDataPath(const std::string& lang) {
    return PersistentDataPath("userSaveData-" + lang + ".json");
}
std::string OldUserSaveDataPath() {
    return PersistentDataPath("userSaveData.json");
}
std::string DailyGameDataPath(const std::string& lang) {
    return PersistentDataPath("dailyGameSaveData-" + lang + ".json");
}

}  // namespace ConfigPaths
}  // namespace tessary::levels
