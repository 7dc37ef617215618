#include "analytics/tags/level_tags.h"

#include <string_view>

namespace tessary::analytics {

std::string GetLatticeType(const levels::ILevelConfiguration& level) {
    if (level.LevelType() == levels::LevelType::DailyPuzzle) return "daily_puzzle";
    const levels::LevelConfigData& data = level.LevelConfigData();
    if (!data.HiddenWordIndexes.empty()) return "mystery";
    if (!data.RiddleWord.empty()) return "secret";
    if (!data.GoldenWordIndexes.empty()) return "chest";
    return "normal";
}

std::string StripLoopPostFixFromLevelId(const std::string& levelId) {
    constexpr std::string_view marker = "_loop_";
    const size_t start = levelId.rfind(marker);
    if (start == std::string::npos) return levelId;
    const std::string_view loop = std::string_view(levelId).substr(start + marker.size());
    const bool isNumber = !loop.empty() && loop.find_first_not_of("0123456789") == std::string_view::npos;
    return isNumber ? levelId.substr(0, start) : levelId;
}

}  // namespace tessary::analytics
