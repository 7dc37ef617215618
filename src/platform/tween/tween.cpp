/*
 * Plays tweens and nested sequences on the frame loop. Copies of a handle share one state, whose
 * own tick advances it in the animation phase until it ends or a parent adopts it and moves it
 * instead. Moving a state starts it, plays the loops it passed, shows the moment reached in it and
 * its children, and completes it. Ending happens once: it releases the callbacks and, unless
 * quiet, settles the waits. Setters do nothing on a tween that has ended.
 */
#include "platform/tween/tween.h"

#include <algorithm>
#include <ranges>
#include <vector>

#include "platform/log.h"

namespace tessary {
namespace {

// Many added steps can land just short of a boundary; without this slack the tween would need one
// more step.
constexpr double Rounding = 1e-6;

using Callbacks = std::vector<std::function<void()>>;

// By value: a callback may end the tween and so clear the list.
void Run(Callbacks callbacks) {
    for (const auto& callback : callbacks) {
        try {
            callback();
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }
}

// Takes the tween by value, so the suspended coroutine keeps its state alive.
Task<> AwaitEnd(Tween tween, Task<> ended, CancellationToken token, TweenCancelBehaviour onCancel) {
    using enum TweenCancelBehaviour;
    const bool interrupted = co_await ended.SuppressCancellation();
    // A wait that ended normally still counts as cancelled if the token has been cancelled by now.
    if (!interrupted && !token.IsCancellationRequested()) co_return;
    if (onCancel == Complete || onCancel == CompleteAndCancelAwait) tween.Complete();
    tween.Kill();
    // The end of the scene raises whatever the caller asked for.
    if (onCancel == KillAndCancelAwait || onCancel == CompleteAndCancelAwait || !token.IsCancellationRequested()) {
        throw OperationCanceled();
    }
}

}  // namespace

struct Tween::State {
    struct Child {
        double at;
        std::shared_ptr<State> tween;
    };

    double length = 0;
    double delay = 0;
    double speed = 1;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Curve curve = Curve::Of(Ease::OutQuad);
    std::function<void(double)> apply;
    std::vector<Child> children;
    // Where `Join` puts its child.
    double lastAppendedAt = 0;
    const void* target = nullptr;
    Callbacks onStart, onComplete, onKill;
    TaskCompletionSource<> ended;
    Subscription link;

    double elapsed = 0;
    // Counts from 0; with `Yoyo` the odd ones run backwards.
    int loop = 0;
    bool alive = true;
    bool adopted = false;
    bool started = false;
    // Makes `GoTo` ignore further time until a parent's next loop rewinds this state.
    bool finished = false;

    static std::vector<std::shared_ptr<State>>& Running() {
        static std::vector<std::shared_ptr<State>> running;
        return running;
    }

    static std::shared_ptr<State> Launch() {
        // Ended and adopted states leave the list only here, at the next launch, or in `DropAll`.
        std::erase_if(Running(), [](const auto& other) { return !other->alive || other->adopted; });
        auto state = Running().emplace_back(std::make_shared<State>());
        FrameLoop& frames = FrameLoop::Current();
        frames.Schedule(Phase::Animation, [state, &frames] {
            // A child is launched before it is adopted. Its own tick must then retire, or it would
            // advance twice.
            if (state->adopted) return false;
            // Speed counts only here; an adopted child moves by its parent's time.
            state->GoTo(state->elapsed += frames.DeltaTime() * state->speed);
            if (state->finished) state->End();
            return state->alive;
        });
        return state;
    }

    // An endless tween counts as one pass. A delay of 0.5, a length of 2 and 3 loops make 6.5.
    double Total() const { return delay + length * std::max(loops, 1); }
    bool IsBackwards() const { return loopType == LoopType::Yoyo && loop % 2 == 1; }

    void GoTo(double time) {
        time -= delay;
        if (!alive || finished || time < -Rounding) return;
        if (!std::exchange(started, true)) Run(onStart);
        const bool atEnd = loops >= 0 && time >= length * loops - Rounding;
        // With length 2 and 3 loops, time 4.5 wants loop 2; time 6 is the end and also wants loop
        // 2, the last one.
        const int wanted = atEnd ? loops - 1 : length > 0 ? static_cast<int>(time / length) : 0;
        // A long step plays each passed loop to its end, so the children's callbacks are not
        // skipped. A callback may kill the tween, hence the test of `alive`.
        while (loop < wanted && alive) {
            Play(length);
            ++loop;
            // This asks about the loop about to begin. A backwards one needs its children at their
            // end, so only a forward one rewinds them.
            if (!IsBackwards()) RewindChildren();
        }
        Play(atEnd ? length : time - loop * length);
        // A callback during `Play` may complete this same tween; the exchange keeps `onComplete`
        // from running twice.
        if (!atEnd || std::exchange(finished, true)) return;
        Run(onComplete);
    }

    void Play(double time) {
        if (IsBackwards()) return Pose(length - time);
        Apply(time);
        for (size_t i = 0; i < children.size() && alive; ++i) {
            // Copied, because a callback may end this tween and clear the list while the child is
            // still running.
            const Child child = children[i];
            child.tween->GoTo(time - child.at);
        }
    }

    /// Shows an earlier moment, without callbacks.
    void Pose(double time) {
        Apply(time);
        for (const Child& child : children | std::views::reverse) {
            // A child that never started has not run `OnStart`, where `To` reads its first value,
            // so it has nothing to show yet.
            if (child.tween->started) child.tween->Pose(time - child.at - child.tween->delay);
        }
    }

    void Apply(double time) const {
        if (!alive || !apply) return;
        // The setter is copied because it may end the tween, which resets `apply` during the call.
        // A tween without length shows its final value.
        Run({[set = apply, t = curve(length > 0 ? time / length : 1)] { set(t); }});
    }

    void RewindChildren() {
        // In reverse, so that where two children drive the same value, the start of the earlier
        // one stands. `started` stays set: in the next loop `OnComplete` runs again but `OnStart`
        // does not.
        for (const Child& child : children | std::views::reverse) {
            child.tween->finished = false;
            child.tween->loop = 0;
            child.tween->RewindChildren();
            child.tween->Apply(0);
        }
    }

    void End(bool quietly = false) {
        // A callback below may call `Kill` again; the second call returns here.
        if (!std::exchange(alive, false)) return;
        const Callbacks last = std::exchange(onKill, {});
        link.Dispose();
        // Callbacks may hold a handle to this very tween, and dropping them breaks that cycle.
        apply = nullptr;
        onStart = onComplete = {};
        for (const Child& child : std::exchange(children, {})) child.tween->End(quietly);
        // A quiet end neither runs `OnKill` nor settles the waits.
        if (quietly) return;
        Run(last);
        ended.TrySetResult();
    }
};

template <class Change>
Tween Tween::With(Change change) const {
    if (IsActive()) change(*state);
    return *this;
}

Tween Tween::Progress(double duration, std::function<void(double)> apply) {
    // A plain tween is a sequence with a length and a setter, so both share one state type.
    Tween tween = Sequence();
    tween.state->length = std::max(duration, 0.0);
    tween.state->apply = std::move(apply);
    return tween;
}

Tween Sequence() {
    Tween tween;
    tween.state = Tween::State::Launch();
    return tween;
}

Tween Tween::SetEase(Ease ease) const {
    return SetEase(Curve::Of(ease));
}

Tween Tween::SetEase(Curve curve) const {
    return With([&](State& s) { s.curve = std::move(curve); });
}

Tween Tween::SetDelay(double seconds) const {
    return With([&](State& s) { s.delay = seconds; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With([&](State& s) {
        s.loops = count == 0 ? 1 : count;
        s.loopType = type;
    });
}

Tween Tween::SetSpeed(double speed) const {
    return With([&](State& s) { s.speed = speed; });
}

Tween Tween::SetTarget(const void* target) const {
    return With([&](State& s) { s.target = target; });
}

Tween Tween::KillWith(const CancellationToken& token) const {
    // The registration holds a handle to the tween; `End` disposes of it.
    return With([&](State& s) { s.link = token.Register([self = *this] { self.Kill(); }); });
}

Tween Tween::OnStart(std::function<void()> callback) const {
    return With([&](State& s) { s.onStart.push_back(std::move(callback)); });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    return With([&](State& s) { s.onComplete.push_back(std::move(callback)); });
}

Tween Tween::OnKill(std::function<void()> callback) const {
    return With([&](State& s) { s.onKill.push_back(std::move(callback)); });
}

Tween Tween::Insert(double at, const Tween& child) const {
    if (!child.IsActive()) return *this;
    return With([&](State& s) {
        child.state->adopted = true;
        // In starting order, so that a long step plays them as short steps would.
        const auto startOf = [](const State::Child& other) { return other.at + other.tween->delay; };
        // A child at 1 with a delay of 0.5 sorts as 1.5. Equal starts keep the order of insertion.
        const auto place = std::ranges::upper_bound(s.children, at + child.state->delay, {}, startOf);
        s.children.insert(place, {at, child.state});
        // A child at 1 that lasts 2 seconds stretches the sequence to at least 3.
        s.length = std::max(s.length, at + child.Duration());
    });
}

Tween Tween::Append(const Tween& child) const {
    // The old length is where the child starts, and it is kept for `Join` before `Insert` extends
    // the sequence.
    return With([&](State& s) { Insert(s.lastAppendedAt = s.length, child); });
}

Tween Tween::Join(const Tween& child) const {
    return With([&](State& s) { Insert(s.lastAppendedAt, child); });
}

Tween Tween::AppendInterval(double seconds) const {
    // An interval of 0.5 after 2 seconds gives a length of 2.5, and a following `Join` starts at
    // 2, together with the interval.
    return With([&](State& s) { s.lastAppendedAt = std::exchange(s.length, s.length + seconds); });
}

Tween Tween::AppendCallback(std::function<void()> callback) const {
    // An empty sequence completes as soon as the parent's time reaches it. It is launched inside
    // `With`, since on an ended tween nobody would adopt it and it would run by itself.
    return With([&](State&) { Append(Sequence().OnComplete(std::move(callback))); });
}

Tween Tween::InsertCallback(double at, std::function<void()> callback) const {
    return With([&](State&) { Insert(at, Sequence().OnComplete(std::move(callback))); });
}

double Tween::Duration() const {
    return state ? state->Total() : 0;
}

bool Tween::IsActive() const {
    return state && state->alive;
}

void Tween::Kill() const {
    // The copy keeps the state alive if a callback drops the last handle.
    if (const auto held = state) held->End();
}

void Tween::Complete() const {
    const auto held = state;
    if (!held) return;
    // An endless tween has no end to jump to and simply stops.
    if (held->loops > 0) held->GoTo(held->Total());
    held->End();
}

Task<> Tween::Await(const CancellationToken& token, TweenCancelBehaviour onCancel) const {
    return AwaitEnd(*this, IsActive() ? state->ended.Wait(token) : Task<>(), token, onCancel);
}

void Tween::KillAll(const void* target, bool complete) {
    // Works on a copy, because a callback may launch a tween and so change the list.
    for (const auto& state : std::vector(State::Running())) {
        // A null target matches nothing, and adopted children are left to their parent.
        if (!target || state->target != target || state->adopted) continue;
        Tween tween;
        tween.state = state;
        complete ? tween.Complete() : tween.Kill();
    }
}

void Tween::DropAll() {
    for (const auto& state : std::exchange(State::Running(), {})) state->End(true);
}

}  // namespace tessary
