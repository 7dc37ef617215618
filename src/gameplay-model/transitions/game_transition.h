#pragma once

#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "gameplay-model/gameplay/gameplay_enums.h"
#include "platform/container/container.h"
#include "platform/tasks/task.h"

namespace tessary::gameplay_model {

enum class GameTransitionStateEnum {
    NoGameplay = 0,
    EnterLevel = 1,
    LevelComplete = 2,
    ClassicGrid = 3,
    DailyPuzzleGrid = 4,
    Riddle = 5,
};

/// The mode on screen in that state.
GameplayEnum GetGameplayType(GameTransitionStateEnum self);

/// Bound under each state: where the machine goes after it.
using GetNextState = std::function<GameTransitionStateEnum()>;

class IGameTransition {
public:
    virtual ~IGameTransition() = default;
    virtual Task<> WantToDoTransition(CancellationToken token) = 0;
};

/// One row of the table; `BindGameTransition` makes them.
struct GameTransitionEntry {
    GameTransitionStateEnum from;
    GameTransitionStateEnum to;
    std::shared_ptr<IGameTransition> transition;
};

class GameplayTransitionsService final : public IInitializable {
public:
    void Initialize() override;
    /// Throws for a pair without a transition.
    IGameTransition& GetTransition(GameTransitionStateEnum from, GameTransitionStateEnum to) const;

private:
    InjectAll<GameTransitionEntry> injectedTransitions;
    std::map<std::pair<GameTransitionStateEnum, GameTransitionStateEnum>, IGameTransition*> transitions;
};

/// Registers a `TTransition`, made with these arguments and with its members injected.
template <class TTransition, class... Args>
void BindGameTransition(Container& container, GameTransitionStateEnum startState, GameTransitionStateEnum endState,
                        Args... args) {
    container.BindFactory<GameTransitionEntry>([=, &container] {
        return std::make_shared<GameTransitionEntry>(startState, endState, container.Create<TTransition>(args...));
    });
}

}  // namespace tessary::gameplay_model
