/*
 * Moves a state along a table keyed by the present state and an event. A subclass fills the table
 * through the protected Add methods; HandleTransitionEvent then looks up the target and stores it
 * in the reactive property that observers subscribe to. An event without an entry for the present
 * state changes nothing.
 */
#pragma once

#include <map>
#include <utility>

#include "framework/core/optional.h"
#include "platform/enum_name.h"
#include "platform/log.h"
#include "platform/reactive/subject.h"

namespace tessary {

/// A table of transitions and the observable current state. A subclass declares its transitions in its constructor.
template <class TMachineState, class TMachineEvent>
class GenericStateMachine : public IObservable<TMachineState> {
public:
    TMachineState CurrentState() const { return machineState.Value(); }

    // Only looks, so a caller can ask whether an event applies now without causing the transition.
    Optional<TMachineState> FindTransition(TMachineEvent machineEvent) const {
        const auto found = transitionDictionary.find({CurrentState(), machineEvent});
        if (found == transitionDictionary.end()) return {};
        return Optionals::Of(found->second);
    }

    /// The state before, and the new state unless the event does not apply.
    std::pair<TMachineState, Optional<TMachineState>> HandleTransitionEvent(TMachineEvent transitionEvent) {
        // Taken before Set, after which CurrentState gives the target.
        const TMachineState before = CurrentState();
        const Optional<TMachineState> target = FindTransition(transitionEvent);
        if (target) machineState.Set(*target);
        return {before, target};
    }

    rx::Source AsSource() const override { return machineState.AsSource(); }

protected:
    explicit GenericStateMachine(TMachineState initState) : machineState(initState) {}

    void AddInstantTransition(TMachineState startState, TMachineEvent transitionEvent, TMachineState endState) {
        // `second` is false when the pair was already there. By then the later declaration has
        // replaced the earlier one, so the log reports a table that has changed.
        if (!transitionDictionary.insert_or_assign({startState, transitionEvent}, endState).second) {
            Log::Error("GenericStateMachine - {0} already possess transition for event {1}", EnumName(startState),
                       EnumName(transitionEvent));
        }
    }

    /// The machine stays in `transitionState` between the two events.
    void AddLongTransition(TMachineState startState, TMachineEvent beginTransitionEvent, TMachineState transitionState,
                           TMachineEvent endTransitionEvent, TMachineState endState) {
        // The end event counts only once the begin event has led to `transitionState`; in
        // `startState` it does nothing unless another entry declares it.
        AddInstantTransition(startState, beginTransitionEvent, transitionState);
        AddInstantTransition(transitionState, endTransitionEvent, endState);
    }

private:
    ReactiveProperty<TMachineState> machineState;
    // One target at most for each pair. The map orders its keys with <, which both type arguments
    // must support, as enums do.
    std::map<std::pair<TMachineState, TMachineEvent>, TMachineState> transitionDictionary;
};

}  // namespace tessary
