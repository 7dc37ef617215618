#pragma once

#include "platform/engine/items/timeline_parts.h"

namespace tessary {

/// `Timeline` in QML: parts, and a playhead that the frame loop moves.
class TimelineObject : public TrackGroupObject {
    Q_OBJECT
    Q_PROPERTY(double duration READ End WRITE SetDuration NOTIFY changed)
    Q_PROPERTY(Wrap wrap MEMBER wrap NOTIFY changed)
    Q_PROPERTY(bool unscaled MEMBER unscaled NOTIFY changed)
    Q_PROPERTY(bool playing READ IsPlaying WRITE SetPlaying NOTIFY playingChanged)

public:
    enum Wrap { Once, Hold, Loop };
    Q_ENUM(Wrap)

    /// From the start.
    Q_INVOKABLE void play();
    Q_INVOKABLE void stop();
    void Resume();
    void Pause();
    /// Jumps there.
    void Show(double seconds);
    /// Moves forward to there, raising the cues on the way.
    void SweepTo(double seconds);

    double End() const override { return duration ? *duration : TrackGroupObject::End(); }
    bool IsPlaying() const { return playing; }
    bool IsHeld() const { return playing && wrap == Hold && !fresh && time >= End(); }
    double Time() const { return time; }
    void SetTime(double seconds);
    void SetSpeed(double value) { speed = value; }

Q_SIGNALS:
    void played();
    void paused();
    void stopped();
    void cue(const QString& name);
    void playingChanged();

protected:
    /// Moves the playhead on, raising the cues it passes, and answers how far it ran past the end (negative before).
    double Advance(double seconds);

private:
    void SetDuration(double seconds) { duration = seconds; }
    void SetPlaying(bool value);
    bool Tick();

    std::optional<double> duration;
    Wrap wrap = Once;
    bool unscaled = false;
    double time = 0;
    double speed = 1;
    /// The playhead has not left the start yet, so cues at zero are still to come.
    bool fresh = true;
    bool playing = false;
    bool ticking = false;
    /// Counts the jumps of the playhead, to notice one made by a cue's listener.
    int jumps = 0;
};

}  // namespace tessary
