#pragma once

#include <string>
#include <vector>

#include "gameplay-model/gameplay/gameplay_enums.h"
#include "levels/catalogue/level_configuration.h"
#include "platform/json/json.h"

namespace tessary::gameplay_model {

/// Which level a save belongs to.
struct GameConfigSaveData {
    int CurrentLevel = 0;
    levels::LevelType LevelType{};
    std::u16string LettersInLine;
    std::u16string Riddle;
    std::vector<int> GoldenWordIndexes;
    std::vector<int> HiddenWordIndexes;

    void Fields(JsonFields& json) {
        json("CurrentLevel", CurrentLevel)("LevelType", LevelType)("LettersInLine", LettersInLine)("Riddle", Riddle);
        json("GoldenWordIndexes", GoldenWordIndexes)("HiddenWordIndexes", HiddenWordIndexes);
    }
    bool operator==(const GameConfigSaveData&) const = default;
};

struct GameProgressSaveData {
    std::vector<std::u16string> BonusWordsFound;
    int BonusStars = 0;
    /// The bonus words already turned into stars.
    int BonusWordsFoundConsumed = 0;
    std::vector<std::u16string> ValidWordsFound;
    /// Names the type of the gameplay file.
    GameplayEnum GameplayType = GameplayEnum::NoGameplay;

    void Fields(JsonFields& json) {
        json.Required("BonusWordsFound", BonusWordsFound)("BonusStars", BonusStars);
        json("BonusWordsFoundConsumed", BonusWordsFoundConsumed);
        json.Required("ValidWordsFound", ValidWordsFound)("GameplayType", GameplayType);
    }
    bool operator==(const GameProgressSaveData&) const = default;
};

/// The level in progress. The state of its gameplay is a second file.
struct InGameSaveData {
    static constexpr int COMPATIBILITY_VERSION = 20240321;

    int Version = 0;
    GameConfigSaveData Config;
    GameProgressSaveData Progress;

    void Fields(JsonFields& json) {
        json("Version", Version).Required("Config", Config).Required("Progress", Progress);
    }
};

struct WantToLoadSaveSignal {};
/// The save is in the caches, or was absent or invalid.
struct LoadSaveCompleteSignal {};

}  // namespace tessary::gameplay_model
