/*
 * Measures a player's progress through a category by looking up the save of each of its levels.
 * Nothing is cached, so the result follows the save passed in.
 */
#pragma once

#include <algorithm>

#include "levels/catalogue/game_configuration.h"
#include "levels/user/user_save_data.h"

namespace tessary::levels::CategoryHelper {

/// Only a perfect win counts.
inline int GetCategoryCompletedLevels(const ICategoryConfiguration& categoryConf, const IUserSaveData& userSaveData) {
    return static_cast<int>(std::ranges::count_if(categoryConf.Levels(), [&](const LevelPtr& level) {
        return userSaveData.TryGetLevelSave(level->Id()).Match([](const LevelSaveData& save) {
            return save.LevelStatus == UserLevelStatus::WinPerfect;
        });
    }));
}

inline bool IsCategoryCompleted(const ICategoryConfiguration& categoryConf, const IUserSaveData& userSaveData) {
    // A category without levels counts as completed, since 0 equals 0.
    return GetCategoryCompletedLevels(categoryConf, userSaveData) == std::ssize(categoryConf.Levels());
}

}  // namespace tessary::levels::CategoryHelper
