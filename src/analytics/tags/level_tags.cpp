/*
 * Derives the two level values that tags share: a lattice type and an id without its loop suffix.
 * Both are pure functions of their input.
 */
#include "analytics/tags/level_tags.h"

#include <string_view>

namespace tessary::analytics {

std::string GetLatticeTypeFromLevelConfigData(const levels::ILevelConfiguration* level) {
    if (!level) return FirebaseTagHelper::LatticeTypeNormal;
    if (level->LevelType() == levels::LevelType::DailyPuzzle) return FirebaseTagHelper::LatticeTypeDailyPuzzle;
    const levels::LevelConfigData& data = level->LevelConfigData();
    // The order decides for a level with several features: one with both hidden and golden words
    // is "mystery", not "chest".
    if (!data.HiddenWordIndexes.empty()) return TessaryFirebaseTagHelper::LatticeTypeMystery;
    if (!data.RiddleWord.empty()) return TessaryFirebaseTagHelper::LatticeTypeSecret;
    if (!data.GoldenWordIndexes.empty()) return TessaryFirebaseTagHelper::LatticeTypeChest;
    return FirebaseTagHelper::LatticeTypeNormal;
}

std::string FirebaseTagHelper::StripLoopPostFixFromLevelId(const std::string& levelId) {
    constexpr std::string_view marker = "_loop_";
    // Searches from the end, so one suffix goes: "12_loop_3_loop_4" gives "12_loop_3". Without
    // digits to the end, as in "12_loop_x", the id stays whole.
    const size_t start = levelId.rfind(marker);
    if (start == std::string::npos) return levelId;
    const std::string_view loop = std::string_view(levelId).substr(start + marker.size());
    const bool isNumber = !loop.empty() && loop.find_first_not_of("0123456789") == std::string_view::npos;
    return isNumber ? levelId.substr(0, start) : levelId;
}

}  // namespace tessary::analytics
