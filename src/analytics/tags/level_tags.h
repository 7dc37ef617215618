#pragma once

#include <string>

#include "levels/catalogue/level_configuration.h"

namespace tessary::analytics {

namespace FirebaseTagHelper {

inline constexpr const char* LatticeTypeNormal = "normal";
inline constexpr const char* LatticeTypeDailyPuzzle = "daily_puzzle";
inline constexpr const char* LatticeTypeQuiz = "quiz";

/// A virtual level is reported as the level that it repeats: "12_loop_3" gives "12".
std::string StripLoopPostFixFromLevelId(const std::string& levelId);

}  // namespace FirebaseTagHelper

namespace TessaryFirebaseTagHelper {

inline constexpr const char* LatticeTypeMystery = "mystery";
inline constexpr const char* LatticeTypeSecret = "secret";
inline constexpr const char* LatticeTypeChest = "chest";

}  // namespace TessaryFirebaseTagHelper

/// The kind of a level as the tags name it. Without a level, that is the normal kind.
std::string GetLatticeTypeFromLevelConfigData(const levels::ILevelConfiguration* level);

}  // namespace tessary::analytics
