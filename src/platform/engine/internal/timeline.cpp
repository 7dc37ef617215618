/*
 * Forwards the calls of the timeline and animator handles to the QML objects behind them. Apart
 * from the signal streams, the methods look their object up through `Of` on each call, and do
 * nothing or return zero or false when it gives null. Waiting for the end is a coroutine that
 * polls the timeline while the timeline's own ticks move it; the tween works the other way round
 * and moves the playhead itself.
 */
#include "platform/engine/timeline.h"

#include "platform/engine/internal/bridge.h"
#include "platform/engine/items/animator_object.h"
#include "platform/log.h"

namespace tessary {
namespace {

using bridge::ToQt;

// Null both for an empty node and for one of another type, but only the second is logged, so
// callers just test the result.
template <class Object>
Object* Expect(const Node& node) {
    auto* object = bridge::As<Object>(node);
    if (node && !object) Log::Error("\"{}\" is not a {}", node.Name(), Object::staticMetaObject.className());
    return object;
}

TimelineObject* Of(const Timeline& timeline) {
    return Expect<TimelineObject>(timeline);
}

AnimatorObject* Of(const Animator& animator) {
    return Expect<AnimatorObject>(animator);
}

// The signal must carry the name as its first argument. Emissions with another name are dropped,
// and the arguments do not reach the subscriber.
Observable<> OnNamed(const Node& node, std::string_view signal, std::string name) {
    return node.OnSignal(signal)
        .Where(
            [name = std::move(name)](const std::vector<Value>& arguments) { return arguments[0].AsString() == name; })
        .AsUnit();
}

// Returns normally once the timeline is held or no longer plays, which includes a pause or stop
// from elsewhere. A cancelled wait ends in OperationCanceled whatever `onCancel` says; Continue
// merely leaves the timeline running.
Task<> PlayToEnd(Timeline timeline, CancellationToken token, TimelineTaskCancelBehavior onCancel, double speed) {
    using enum TimelineTaskCancelBehavior;
    if (!Of(timeline)) co_return;
    Of(timeline)->SetSpeed(speed);
    Of(timeline)->play();
    // IsPlaying is false when the object is gone, so the second lookup is only dereferenced while
    // there is one.
    const auto isOver = [timeline] { return !timeline.IsPlaying() || Of(timeline)->IsHeld(); };
    if (!co_await WaitUntil(isOver, token).SuppressCancellation()) co_return;
    // Stopping comes first because it rewinds to 0, which would undo the time set by the lines
    // below.
    if (onCancel != Continue) timeline.Stop();
    if (onCancel == StopAndSetStart) timeline.EvaluateTime(0);
    if (onCancel == StopAndSetEnd) timeline.EvaluateEnd();
    throw OperationCanceled();
}

}  // namespace

// Goes on from the current time, where the object's play() starts over: at 2 of 5 seconds it
// continues from 2, at 5 of 5 it begins at 0.
void Timeline::Play(double speed) const {
    SetSpeed(speed);
    // One that was last shown at its end would otherwise stop at once.
    if (Time() >= Duration()) SetTime(0);
    if (auto* timeline = Of(*this)) timeline->Resume();
}

void Timeline::Pause() const {
    if (auto* timeline = Of(*this)) timeline->Pause();
}

void Timeline::Stop() const {
    if (auto* timeline = Of(*this)) timeline->stop();
}

bool Timeline::IsPlaying() const {
    return Of(*this) && Of(*this)->IsPlaying();
}

void Timeline::SetSpeed(double speed) const {
    if (auto* timeline = Of(*this)) timeline->SetSpeed(speed);
}

double Timeline::Duration() const {
    return Of(*this) ? Of(*this)->End() : 0;
}

double Timeline::Time() const {
    return Of(*this) ? Of(*this)->Time() : 0;
}

// Only moves the playhead; EvaluateTime also applies what the timeline shows at that time.
void Timeline::SetTime(double seconds) const {
    if (auto* timeline = Of(*this)) timeline->SetTime(seconds);
}

void Timeline::EvaluateTime(double seconds) const {
    if (auto* timeline = Of(*this)) timeline->Show(seconds);
}

Task<> Timeline::PlayAsync(CancellationToken token, TimelineTaskCancelBehavior onCancel, double speed) const {
    return PlayToEnd(*this, std::move(token), onCancel, speed);
}

Tween Timeline::GetSequenceFromPlayable() const {
    // The tween moves the playhead itself, so that completing it early still passes every cue.
    const auto follow = [self = *this](double t) {
        // With an end of 4 seconds, t = 0.5 sweeps to second 2 and raises the cues passed since
        // the previous step.
        if (auto* timeline = Of(self)) timeline->SweepTo(t * timeline->End());
    };
    // Stop ends the timeline's own playing, so that its ticks do not move the playhead as well,
    // and returns to 0, so that the first sweep includes cues at 0.
    const auto rewind = [self = *this] { self.Stop(); };
    return Tween::Progress(Duration(), follow).SetEase(Ease::Linear).OnStart(rewind).OnComplete(rewind).OnKill(rewind);
}

Observable<> Timeline::OnCue(std::string name) const {
    return OnNamed(*this, "cue", std::move(name));
}

void Timeline::MuteRootTracks(std::string_view name, bool mute) const {
    if (auto* timeline = Of(*this)) timeline->Mute(ToQt(name), mute, false);
}

void Timeline::MuteRootTracksAndSubControlTracks(std::string_view name, bool mute) const {
    if (auto* timeline = Of(*this)) timeline->Mute(ToQt(name), mute, true);
}

void Animator::SetTrigger(std::string_view trigger) const {
    if (auto* animator = Of(*this)) animator->setTrigger(ToQt(trigger));
}

void Animator::ResetTrigger(std::string_view trigger) const {
    if (auto* animator = Of(*this)) animator->ResetTrigger(ToQt(trigger));
}

bool Animator::GetTrigger(std::string_view trigger) const {
    return Of(*this) && Of(*this)->HasTrigger(ToQt(trigger));
}

bool Animator::IsIn(std::string_view state) const {
    return Of(*this) && Of(*this)->IsIn(ToQt(state));
}

// Also reports the initial states, which the animator announces in its first tick.
Observable<> Animator::OnEnter(std::string state) const {
    return OnNamed(*this, "entered", std::move(state));
}

Observable<> Animator::OnExit(std::string state) const {
    return OnNamed(*this, "exited", std::move(state));
}

}  // namespace tessary
