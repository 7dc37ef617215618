#pragma once

#include <string>
#include <string_view>

#include "platform/engine/scene_component.h"

namespace tessary {

/// What a cancelled `PlayAsync` does to its timeline.
enum class TimelineTaskCancelBehavior { Continue, Stop, StopAndSetStart, StopAndSetEnd };

/// A QML `Timeline`. Stopping leaves everything as it was last evaluated.
class Timeline : public Handle {
public:
    using Handle::Handle;

    /// From where it was paused or set, else from the start; that frame is applied at once.
    void Play(double speed = 1) const;
    void Pause() const;
    /// Rewinds the clock, and raises "stopped" only if it was playing.
    void Stop() const;
    bool IsPlaying() const;
    void SetSpeed(double speed) const;
    double Duration() const;
    double Time() const;
    void SetTime(double seconds) const;
    /// Shows that moment at once, raising no cue.
    void EvaluateTime(double seconds) const;
    void EvaluateEnd() const { EvaluateTime(Duration()); }

    /// Plays from the start and ends when it stops or, if it holds, reaches its end. Hidden timelines play too.
    Task<> PlayAsync(CancellationToken token,
                     TimelineTaskCancelBehavior onCancel = TimelineTaskCancelBehavior::Continue,
                     double speed = 1) const;
    /// The timeline as a step of a tween sequence.
    Tween GetSequenceFromPlayable() const;

    Observable<> OnPlayed() const { return OnSignal("played").AsUnit(); }
    Observable<> OnStopped() const { return OnSignal("stopped").AsUnit(); }
    /// The cues of that name, those of nested timelines included.
    Observable<> OnCue(std::string name) const;

    /// Mutes the tracks, groups, cues and clips that have this `name`.
    void MuteRootTracks(std::string_view name, bool mute) const;
    void MuteRootTracksAndSubControlTracks(std::string_view name, bool mute) const;
};

/// Every cue that any timeline raises: `Inject<IObservable<TimelineCue>>`.
struct TimelineCue {
    std::string Name;
};

struct ClipTime {
    /// Seconds since the clip's start; past its duration when the playhead has left it.
    double Time = 0;
    double Previous = 0;
    double Duration = 0;

    double Progress() const { return Duration > 0 ? Clamp01(Time / Duration) : 1; }
};

/// The behaviour of a custom clip: a script on a QML `Clip`, whose properties are its configuration.
/// However long the step, a clip that the playhead crosses is played, processed at its end, and paused.
class TimelineClip : public SceneComponent {
public:
    virtual void OnGraphStart() {}
    virtual void OnPlay() {}
    virtual void ProcessFrame(const ClipTime& time) = 0;
    virtual void OnPause(const ClipTime& /*time*/) {}
    virtual void OnGraphStop() {}
};

/// A QML `Animator`: states that triggers lead to. A trigger stays set until a state takes it, at the next step
/// at the earliest.
class Animator : public Handle {
public:
    using Handle::Handle;

    void SetTrigger(std::string_view trigger) const;
    void ResetTrigger(std::string_view trigger) const;
    bool GetTrigger(std::string_view trigger) const;
    bool IsIn(std::string_view state) const;
    Observable<> OnEnter(std::string state) const;
    Observable<> OnExit(std::string state) const;
};

}  // namespace tessary
