#pragma once

#include "platform/reactive/observable.h"

namespace tessary {
class Container;
}

// The cheats that ordinary play listens to. Every build binds them; only the debug panel raises them.
namespace tessary::debug {

/// The highest level completed; replayed. It follows the user save, and setting it rewrites the player's progress.
struct IDebugConsoleLastCompletedLevelIdStream : IObservable<int> {};

class IDebugConsoleLastCompletedLevelIdController {
public:
    virtual ~IDebugConsoleLastCompletedLevelIdController() = default;
    virtual void SetLastLevelIndex(int lastId) = 0;
    virtual int GetLastLevelIndex() const = 0;
};

/// Deletes the save of the level in progress.
struct IDebugConsoleInGameCheckpointClearStream : IObservable<Unit> {
    virtual void ClearCheckpoint() = 0;
};

/// Ends the running gameplay.
struct IDebugConsoleInGameEndCurrentGameplayStream : IObservable<Unit> {
    virtual void EndGameplay() = 0;
};

struct IDebugConsoleDailyGameSaveClearStream : IObservable<Unit> {};

class IDebugConsoleDailyGameSaveClearController {
public:
    virtual ~IDebugConsoleDailyGameSaveClearController() = default;
    virtual void ClearDailyGameSave() = 0;
};

struct CheatStreamsInstaller {
    void InstallBindings(Container& container) const;
};

}  // namespace tessary::debug
