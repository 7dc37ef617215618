/*
 * Models a timeline as a tree of parts with one contract: End tells how far a part reaches, Apply
 * takes a move of the playhead, and Release closes what playing began. Groups and nested timelines
 * forward these calls, while tracks, cues and clips act on them. Tracks cache what they parse and
 * clips keep their phase, so both carry state from one Apply to the next.
 */
#pragma once

#include <QtCore/QPointer>
#include <QtQml/QQmlListProperty>
#include <QtQml/QQmlProperty>

#include "platform/engine/timeline.h"

namespace tessary {

class CueObject;

/// One move of a playhead.
struct Sweep {
    // In seconds of the receiving part's own time. It is negative when a nested timeline is
    // entered from before its start, which lets an inner cue at 0 be raised.
    double From;
    double To;
    /// Collects the cues that are passed; null for a jump, which raises none.
    std::vector<const CueObject*>* Cues = nullptr;
};

class TimelinePart : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name MEMBER name NOTIFY changed)
    Q_PROPERTY(bool muted MEMBER muted NOTIFY changed)

public:
    const QString& Name() const { return name; }
    bool IsMuted() const { return muted; }

    virtual double End() const = 0;
    virtual void Apply(const Sweep& sweep) = 0;
    /// The timeline has stopped: let go of whatever playing it made.
    virtual void Release() {}
    // The base ignores `deep`; groups pass it down and a nested timeline lets the call in only
    // when it is set.
    virtual void Mute(const QString& wanted, bool mute, bool deep);

Q_SIGNALS:
    void changed();

private:
    QString name;
    // Tested by the enclosing group before Apply, so a muted part still counts towards the group's
    // End.
    bool muted = false;
};

class TrackObject : public TimelinePart {
    Q_OBJECT
    Q_PROPERTY(QObject* target MEMBER target NOTIFY retargeted)
    Q_PROPERTY(QString property MEMBER propertyName NOTIFY retargeted)
    Q_PROPERTY(QVariant keys MEMBER keys NOTIFY keysChanged)

public:
    TrackObject();
    double End() const override;
    void Apply(const Sweep& sweep) override;

Q_SIGNALS:
    void retargeted();
    void keysChanged();

private:
    /// Numbers follow the curve; colours blend and the rest steps between `values` at its times.
    struct Keyframes {
        Curve curve;
        std::vector<Value> values;
    };

    // Parses `keys` on first use; the reference holds only until keysChanged drops the cache.
    const Keyframes& Frames() const;
    Value ValueAt(double time) const;

    QObject* target = nullptr;
    QString propertyName;
    QVariant keys;
    std::optional<QQmlProperty> destination;
    // Mutable because End and ValueAt are const and may be the first to need it.
    mutable std::optional<Keyframes> frames;
};

class CueObject : public TimelinePart {
    Q_OBJECT
    Q_PROPERTY(double at MEMBER at NOTIFY changed)
    Q_PROPERTY(QString sound MEMBER sound NOTIFY changed)

public:
    const QString& Sound() const { return sound; }
    double End() const override { return at; }
    void Apply(const Sweep& sweep) override;

private:
    double at = 0;
    QString sound;
};

class ClipObject : public TimelinePart {
    Q_OBJECT
    Q_PROPERTY(double start MEMBER start NOTIFY changed)
    Q_PROPERTY(double duration MEMBER duration NOTIFY changed)
    Q_PROPERTY(double progress MEMBER progress NOTIFY progressChanged)

public:
    double End() const override { return start + duration; }
    void Apply(const Sweep& sweep) override;
    void Release() override;

Q_SIGNALS:
    void progressChanged();

private:
    double start = 0;
    double duration = 0;
    double progress = 0;
    // The time last given to ProcessFrame, which Release passes to OnPause when the timeline stops
    // inside the clip.
    ClipTime last;
    bool started = false;
    // True between OnPlay and OnPause, as `started` is between OnGraphStart and OnGraphStop, so
    // that each pair stays matched.
    bool inside = false;
};

class TrackGroupObject : public TimelinePart {
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<tessary::TimelinePart> parts READ Parts)
    Q_CLASSINFO("DefaultProperty", "parts")

public:
    double End() const override;
    void Apply(const Sweep& sweep) override;
    void Release() override;
    void Mute(const QString& wanted, bool mute, bool deep) override;

private:
    QQmlListProperty<TimelinePart> Parts() { return {this, &parts}; }

    QList<TimelinePart*> parts;
};

class NestedObject : public TimelinePart {
    Q_OBJECT
    Q_PROPERTY(double start MEMBER start NOTIFY changed)
    Q_PROPERTY(tessary::TimelinePart* timeline READ Inner WRITE SetInner NOTIFY changed)

public:
    // Asks the inner timeline each time, so its explicit duration counts; without one the part
    // ends at `start`.
    double End() const override { return start + (inner ? inner->End() : 0); }
    void Apply(const Sweep& sweep) override;
    void Release() override;
    void Mute(const QString& wanted, bool mute, bool deep) override;

private:
    TimelinePart* Inner() const { return inner; }
    void SetInner(TimelinePart* timeline) { inner = timeline; }

    double start = 0;
    // Becomes null when the timeline is destroyed, so each use tests it first.
    QPointer<TimelinePart> inner;
};

}  // namespace tessary
