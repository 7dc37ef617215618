/*
 * Runs a state machine with one current state per layer. Triggers queue up in `pending` until a
 * frame's Tick takes them, and then Tick moves each unsettled layer on by the frame's time. Both
 * ways of changing state, a trigger and a state's `next`, go through Enter. Ticking ends when no
 * layer moves and nothing has stirred, and Wake starts it again.
 */
#include "platform/engine/items/animator_object.h"

#include <QtQml/QQmlInfo>

namespace tessary {

// The initial states are applied at once, but `entered` waits for the first Tick, so listeners
// connected in between still hear it.
void AnimatorObject::componentComplete() {
    if (initial.isEmpty() && !states.isEmpty()) initial = {states.first()->Name()};
    for (const QString& name : initial) {
        AnimatorStateObject* state = StateNamed(name);
        if (!state) continue;
        layers[state->layer] = {state, false};
        state->Apply({0, 0});
    }
    Wake();
}

void AnimatorObject::setTrigger(const QString& trigger) {
    if (std::ranges::none_of(states, [&](const auto* state) { return state->triggers.contains(trigger); })) {
        qmlWarning(this) << "No state has the trigger " << trigger;
        return;
    }
    // A trigger is queued at most once; setting it again moves it to the back.
    pending.removeAll(trigger);
    pending.append(trigger);
    Wake();
}

bool AnimatorObject::IsIn(const QString& state) const {
    return std::ranges::any_of(layers, [&](const auto& layer) { return layer.second.state->Name() == state; });
}

AnimatorStateObject* AnimatorObject::StateNamed(const QString& name) {
    const auto found = std::ranges::find(states, name, &AnimatorStateObject::Name);
    if (found != states.end()) return *found;
    qmlWarning(this) << "There is no state " << name;
    return nullptr;
}

void AnimatorObject::Wake() {
    // Set even when already ticking: a Wake during Tick then makes that Tick ask for another
    // frame.
    stirred = true;
    if (std::exchange(ticking, true)) return;
    FrameLoop::Current().Schedule(Phase::Animation, [self = QPointer(this)] { return self && self->Tick(); });
}

bool AnimatorObject::Tick() {
    stirred = false;
    if (!std::exchange(announced, true)) {
        for (const auto& [index, layer] : layers) Q_EMIT entered(layer.state->Name());
    }
    TakeTriggers();
    const double step = FrameLoop::Current().DeltaTime(unscaled ? TimeMode::Unscaled : TimeMode::Scaled);
    for (auto& [index, layer] : layers) Advance(layer, step);
    return ticking = stirred || std::ranges::any_of(layers, [](const auto& layer) { return !layer.second.settled; });
}

// Walks a copy, because handlers called by Enter may change `pending`. The first declared state
// that fits wins, and a source in `from` counts on whichever layer it is current. A trigger that
// fits nowhere stays queued.
void AnimatorObject::TakeTriggers() {
    for (const QString& trigger : QStringList(pending)) {
        const auto target = std::ranges::find_if(states, [&](const AnimatorStateObject* state) {
            const auto reachable = [this](const QString& source) { return IsIn(source); };
            return state->triggers.contains(trigger) &&
                   (state->from.isEmpty() || std::ranges::any_of(state->from, reachable));
        });
        if (target != states.end() && pending.removeOne(trigger)) Enter(**target);
    }
}

// The state returns the time left after its end, or a negative number while it still runs. With
// 0.04 s to go, a step of 0.1 hands about 0.06 to the next state.
void AnimatorObject::Advance(Layer& layer, double seconds) {
    // Bounded, because states without a length may lead to each other in a ring.
    for (qsizetype hops = 0; hops <= states.size() && !layer.settled; ++hops) {
        seconds = layer.state->Advance(seconds);
        if (seconds < 0) return;
        AnimatorStateObject* next = layer.state->next.isEmpty() ? nullptr : StateNamed(layer.state->next);
        // Must precede Enter, which clears it again when the next state is on this layer. If that
        // state is on another layer, this one stays settled and the loop ends.
        layer.settled = true;
        if (next) Enter(*next);
    }
}

// The layer is switched before any signal, so an `exited` handler already finds the new state in
// IsIn.
void AnimatorObject::Enter(AnimatorStateObject& state) {
    AnimatorStateObject* previous = std::exchange(layers[state.layer], {&state, false}).state;
    // Asks for another tick, in which queued triggers are tried against the new state.
    stirred = true;
    if (previous) {
        previous->Release();
        Q_EMIT exited(previous->Name());
    }
    state.SetTime(0);
    state.Apply({0, 0});
    Q_EMIT entered(state.Name());
}

}  // namespace tessary
