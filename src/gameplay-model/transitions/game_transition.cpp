/*
 * Maps game states to modes and finds the transition bound for a pair of states. Initialize turns
 * the injected entries into a lookup table and has to run before GetTransition, which otherwise
 * finds the table empty. The table holds plain pointers, so the entries must outlive it.
 */
#include "gameplay-model/transitions/game_transition.h"

#include "platform/enum_name.h"
#include "platform/log.h"
#include "platform/text/format.h"

namespace tessary::gameplay_model {

GameplayEnum GetGameplayType(GameTransitionStateEnum self) {
    switch (self) {
        case GameTransitionStateEnum::NoGameplay:
        case GameTransitionStateEnum::EnterLevel:
        case GameTransitionStateEnum::LevelComplete: return GameplayEnum::NoGameplay;
        case GameTransitionStateEnum::ClassicGrid: return GameplayEnum::ClassicGrid;
        case GameTransitionStateEnum::DailyPuzzleGrid: return GameplayEnum::DailyPuzzleGrid;
        case GameTransitionStateEnum::Riddle: return GameplayEnum::Riddle;
    }
    // The switch has no default, so this line is reached by values outside the enum.
    throw std::out_of_range("self");
}

void GameplayTransitionsService::Initialize() {
    for (const GameTransitionEntry* entry : injectedTransitions) {
        // A second entry for the same pair replaces the first; the clash is logged and start-up
        // goes on.
        const bool added = transitions.insert_or_assign({entry->from, entry->to}, entry->transition.get()).second;
        if (!added)
            Log::Exception("Transition from ${0} to ${1} already exist", EnumName(entry->from), EnumName(entry->to));
    }
}

IGameTransition& GameplayTransitionsService::GetTransition(GameTransitionStateEnum from,
                                                           GameTransitionStateEnum to) const {
    const auto found = transitions.find({from, to});
    if (found == transitions.end())
        throw std::out_of_range(Format("Transition from ${0} to ${1} don't exist", EnumName(from), EnumName(to)));
    return *found->second;
}

}  // namespace tessary::gameplay_model
