#pragma once

#include <string>

#include "gameplay-model/gameplay/gameplay_enums.h"
#include "levels/user/level_completion.h"
#include "platform/reactive/subject.h"

namespace tessary::ingame {

class IGameService {
public:
    virtual ~IGameService() = default;
    virtual levels::EndGameResult ComputeGameResult(levels::LevelPtr level) const = 0;
};

class IInGameAsyncActionAllowedService {
public:
    virtual ~IInGameAsyncActionAllowedService() = default;
    /// The level is on screen, nothing covers it and nothing in it is under way.
    virtual bool IsActionAllowed() const = 0;
    /// The same, refreshed each frame. It keeps its last value while the level is hidden or covered.
    virtual const IReadOnlyReactiveProperty<bool>& ActionAllowed() const = 0;
};

/// The player leaves a level that is not finished.
struct WantToBackFromInGameMenu {
    levels::LevelPtr LevelConfiguration;
};

// Every class that emits one of these two is heard like the home button.
struct WantToBackToInGameMenuFromGameplay {};
struct WantToBackFromDailyPuzzleTimerOver {};

/// Every class that emits this closes the gameplay, as the header's leaderboard button does.
struct WantToDisplayLeaderboardMenuFromInGameRewardsPopup {};

struct GameplayInfo {
    std::string LevelId;
    int LevelIndex = 0;
    std::string LatticeType;
    /// "grid" or "riddle".
    std::string GameplayType;
};
struct GameplayStartedInfo : GameplayInfo {};
struct GameplayEndedInfo : GameplayInfo {};

struct UserPlayOccurredInfo {
    gameplay_model::WordType MoveStatus{};
};

struct CrescentMoonsWordFoundSignal {
    std::u16string Word;
};

struct WantToOpenBonusWordPopup {};

// Restarting the level in progress from the options: the question, the deletion, the confirmation.
struct WantToShowAskConfirmationDeleteCurrentLevelSave {};
struct WantToDeleteCurrentSaveData {};
struct WantToShowConfirmDeleteCurrentSaveData {};

}  // namespace tessary::ingame
