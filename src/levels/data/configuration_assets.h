#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "levels/data/level_config_data.h"

// The level catalogue and the daily calendar as the content builder writes them and the game reads them:
// a header line with the version and a checksum, then one tab-separated line per record.
namespace tessary::levels {

namespace ConfigurationAssetPaths {
inline std::string GameConfigurationAssetPath(const std::string& lang) {
    return "gameConfiguration-" + lang;
}
inline std::string DailyGameConfigurationAssetPath(const std::string& lang) {
    return "dailyGameConfiguration-" + lang;
}
}  // namespace ConfigurationAssetPaths

// A level's payload, left as text until somebody plays it: start-up touches thousands and needs none.
struct EncodedLevel {
    std::string Text;

    static EncodedLevel Encode(const LevelConfigData& level);
    LevelConfigData Decode() const;
};

struct LevelConfigurationSerializable {
    std::string LevelId;
    std::string CategoryId;
    bool RequireAdDisplay = false;
    int RequiredCompletedLevels = 0;
    EncodedLevel LevelConfigData;
};

struct CategoryConfigurationSerializable {
    std::string CategoryId;
    std::string ParentId{};
    int SoftCurrencyCost = 0;
};

struct DailyLevelConfigurationSerializable {
    std::string LevelId;
    std::string Date;  // yyyy-MM-dd
    int DailyIndex = 0;
    EncodedLevel LevelConfigData;
};

// `Parse` throws std::runtime_error on a damaged asset.
struct GameConfigurationAsset {
    std::string Version;
    std::vector<LevelConfigurationSerializable> LevelConfigurations{};
    std::vector<CategoryConfigurationSerializable> CategoryConfigurations{};

    static GameConfigurationAsset Parse(std::string_view text);
    std::string Serialize() const;
};

struct DailyGameConfigurationAsset {
    std::string Version;
    std::vector<DailyLevelConfigurationSerializable> LevelConfigurations{};

    static DailyGameConfigurationAsset Parse(std::string_view text);
    std::string Serialize() const;
};

}  // namespace tessary::levels
