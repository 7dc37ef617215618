/*
 * Keeps the result of the last completed game and answers questions about the current level. The
 * result is copied when the game-completed stream fires, while the level, its index and the
 * player's progress are read anew at each call. The two can therefore differ once another level
 * has become current.
 */
#pragma once

#include "framework/core/controller.h"
#include "ingame/flow/current_level.h"
#include "levels/user/level_completion.h"

namespace tessary::endgame {

/// What the end-of-level menu knows about the level just completed.
class EndGameLevelInfoService final : public AbstractController {
public:
    // Refers to the one stored result, which the next completed game overwrites; copy it to keep
    // it.
    const levels::EndGameResult& LastGameResult() const { return lastGameResult; }
    const levels::LevelPtr& CurrentLevelConfig() const { return currentLevel->CurrentLevelConfig().Value(); }
    int CurrentLevelIndex() const { return currentLevel->Level().LevelIndex(); }
    // Plain arithmetic: index 41 gives 42, without asking the catalogue whether that level exists.
    int NextLevelIndex() const { return CurrentLevelIndex() + 1; }
    bool IsClassicLevel() const { return currentLevel->Level().LevelType() == levels::LevelType::Classic; }
    bool IsDailyPuzzle() const { return currentLevel->Level().LevelType() == levels::LevelType::DailyPuzzle; }
    int MaxLevelIndexCompleted() const { return userSave->Value().UserSaveData->MaxLevelIndexCompleted(); }

private:
    void InitializeController() override {
        gameCompleted->Subscribe([this](const levels::EndGameResult& result) { lastGameResult = result; })
            .AddTo(Disposable);
    }

    // Default-constructed until a first game has been completed.
    levels::EndGameResult lastGameResult;

    Inject<levels::IGameCompletedStream> gameCompleted;
    Inject<ingame::CurrentLevelConfigProvider> currentLevel;
    Inject<IReadOnlyReactiveProperty<levels::CurrentUserSaveData>> userSave;
};

}  // namespace tessary::endgame
