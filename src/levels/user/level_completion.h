#pragma once

#include "levels/user/user_save_data.h"

// How the saves and counters learn that a level has ended. The in-game flow and the menus provide all of these.
namespace tessary::levels {

struct EndGameResult {
    LevelPtr CompletedLevel;
    levels::UserLevelStatus UserLevelStatus{};
    float ResultData = 0;
    int Score = 0;
};

/// Each finished level, classic or daily.
struct IEndGameTriggerStream : IObservable<LevelPtr> {};
/// The result of each finished level.
struct IGameCompletedStream : IObservable<EndGameResult> {};

class ISaveService {
public:
    virtual ~ISaveService() = default;
    virtual float ConvertToSaveData(float resultData) const = 0;
    virtual bool ReplaceSaveData(float oldSave, float newSave) const = 0;
};

}  // namespace tessary::levels
