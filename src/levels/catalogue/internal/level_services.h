/*
 * Answers whether levels and categories can be played or are completed. The answers are worked out
 * on each call from the current save, the unlocks and the current catalogue, so they follow
 * changes to these.
 */
#pragma once

#include "levels/catalogue/game_configuration.h"
#include "levels/catalogue/level_services.h"
#include "levels/unlocks/unlockable_content.h"
#include "levels/user/user_save_data.h"
#include "platform/container/inject.h"

namespace tessary::levels {

class LevelService final : public ILevelService {
public:
    bool IsLevelPlayable(const ILevelConfiguration& levelConf) const override {
        // The progress requirement comes first and an unlock cannot replace it: with 5 required
        // and NbLevels at 4, the level stays closed.
        if (Save().NbLevels() < levelConf.RequiredCompletedLevels()) return false;
        return !levelConf.RequireAdDisplay() || unlocks->HasUnlockedContent(levelConf.Id());
    }

    bool IsLevelCompleted(const ILevelConfiguration& levelConf) const override {
        return Save().TryGetLevelSave(levelConf.Id()).Match([](const LevelSaveData& save) {
            return save.LevelStatus == UserLevelStatus::WinPerfect;
        });
    }

private:
    // Needs a loaded save, because the pointer is dereferenced without a check.
    const IUserSaveData& Save() const { return *currentSave->Value().UserSaveData; }

    Inject<IReadOnlyReactiveProperty<CurrentUserSaveData>> currentSave;
    Inject<IUnlockableContentService<UnlockableLevel>> unlocks;
};

class CategoryService final : public ICategoryService {
public:
    bool IsCategoryPlayable(const std::string& categoryId) const override {
        // The configuration is null until both catalogues are loaded, so call this only after
        // that. An unknown id throws; it does not return false.
        if (current->Value().Configuration->ContainsCategory(categoryId)) return true;
        throw std::invalid_argument("Impossible to find a category with such id : " + categoryId + " !");
    }

private:
    Inject<IReadOnlyReactiveProperty<CurrentGameConfiguration>> current;
};

}  // namespace tessary::levels
