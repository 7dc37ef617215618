/*
 * Moves a playhead through a timeline and raises the cues it passes. While playing, Tick advances
 * by the frame's time, and SweepTo applies the stretch covered and then sends its sounds and cues.
 * Cue handlers may stop or move the timeline, which Advance notices through the `jumps` counter.
 */
#include "platform/engine/items/timeline_object.h"

#include "platform/engine/items/qml_types.h"

namespace tessary {

void TimelineObject::play() {
    Release();
    SetTime(0);
    Resume();
}

// Rewinds even when not playing, but signals only if it was.
void TimelineObject::stop() {
    Release();
    SetTime(0);
    if (!std::exchange(playing, false)) return;
    Q_EMIT playingChanged();
    Q_EMIT stopped();
}

void TimelineObject::Resume() {
    if (IsHeld()) SetTime(0);
    const bool wasPlaying = std::exchange(playing, true);
    // An empty stretch: it shows the current time without collecting cues.
    Apply({time, time});
    if (!std::exchange(ticking, true)) {
        FrameLoop::Current().Schedule(Phase::Animation, [self = QPointer(this)] { return self && self->Tick(); });
    }
    if (wasPlaying) return;
    Q_EMIT playingChanged();
    Q_EMIT played();
}

void TimelineObject::Pause() {
    if (!std::exchange(playing, false)) return;
    Q_EMIT playingChanged();
    Q_EMIT paused();
}

void TimelineObject::Show(double seconds) {
    SetTime(seconds);
    Apply({time, time});
    if (!playing) Release();
}

void TimelineObject::SetTime(double seconds) {
    time = seconds;
    // At the start the next sweep must also include cues at 0.
    fresh = seconds <= 0;
    ++jumps;
}

void TimelineObject::SetPlaying(bool value) {
    if (value != playing) value ? play() : stop();
}

bool TimelineObject::Tick() {
    if (playing) {
        const double step = FrameLoop::Current().DeltaTime(unscaled ? TimeMode::Unscaled : TimeMode::Scaled);
        if (Advance(step * speed) >= 0 && wrap == Once) stop();
    }
    // A held timeline still counts as playing but needs no more frames; Resume schedules it again.
    return ticking = playing && !IsHeld();
}

// Returns the time left past the end, negative if it was not reached. A loop of 2 s at 1.9 with a
// step of 0.3 sweeps to 2, rewinds and advances by 0.2.
double TimelineObject::Advance(double seconds) {
    constexpr double rounding = 1e-6;
    const double end = End();
    const double beyond = time + seconds - end + rounding;
    const int jumpsBefore = jumps;
    SweepTo(beyond >= 0 ? end : time + seconds);
    // A cue handler has moved the playhead, so the end computed above no longer applies.
    if (jumps != jumpsBefore) return -1;
    // Without the test for an empty length, a loop would recurse without end.
    if (wrap != Loop || beyond < 0 || end <= 0) return beyond;
    SetTime(0);
    return Advance(beyond - rounding);
}

void TimelineObject::SweepTo(double seconds) {
    std::vector<const CueObject*> passed;
    // Starting at -1 puts a cue at 0 inside the stretch.
    const double from = std::exchange(fresh, false) ? -1 : time;
    Apply({from, time = seconds, &passed});
    if (passed.empty()) return;
    // Cues go out in order of time, and those at the same time in the order collected.
    std::ranges::stable_sort(passed, {}, &CueObject::End);
    const StageObject& stage = StageObject::Of(*qmlEngine(this));
    for (const CueObject* next : passed) {
        if (!next->Sound().isEmpty()) stage.Play(next->Sound());
        if (next->Name().isEmpty()) continue;
        Q_EMIT cue(next->Name());
        stage.Raise(next->Name());
    }
}

}  // namespace tessary
