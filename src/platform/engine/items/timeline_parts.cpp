/*
 * Turns each move of the playhead into effects. A sweep runs down through groups to their parts,
 * and a nested timeline gets it shifted to its own time; tracks write a property, cues add
 * themselves to the sweep's list, and clips drive a TimelineClip behaviour. Clips remember what
 * they have begun, so Release has to follow playing to close it.
 */
#include "platform/engine/items/timeline_parts.h"

#include <QtQml/QQmlInfo>

#include "platform/engine/internal/bridge.h"

namespace tessary {

void TimelinePart::Mute(const QString& wanted, bool mute, bool) {
    if (name == wanted) muted = mute;
}

TrackObject::TrackObject() {
    connect(this, &TrackObject::retargeted, [this] { destination.reset(); });
    connect(this, &TrackObject::keysChanged, [this] { frames.reset(); });
}

const TrackObject::Keyframes& TrackObject::Frames() const {
    if (frames) return *frames;
    const Value written = bridge::FromVariant(keys);
    frames = Keyframes{written.AsCurve(), {}};
    for (const Value& key : written.AsList()) {
        // ValueAt uses one index for `values` and the curve's keys, so the two have to stay in
        // step.
        if (const Value::List fields = key.AsList(); fields.size() >= 2) frames->values.push_back(fields[1]);
    }
    return *frames;
}

double TrackObject::End() const {
    return Frames().curve.Keys.empty() ? 0 : Frames().curve.Keys.back().Time;
}

Value TrackObject::ValueAt(double time) const {
    const auto& [curve, values] = Frames();
    if (std::holds_alternative<double>(values.front().Held())) return curve(time);
    // Finds the first key strictly after `time`, so a key counts from its own moment: with keys at
    // 0, 1 and 2, time 1 gives next = 2 and values[1].
    const auto next =
        static_cast<size_t>(std::ranges::upper_bound(curve.Keys, time, {}, &Curve::Key::Time) - curve.Keys.begin());
    if (next == 0) return values.front();
    if (next == values.size() || destination->propertyType() != QMetaType::QColor) return values[next - 1];
    const double from = curve.Keys[next - 1].Time;
    // The later key's ease shapes the way to it: between keys at 1 and 3, time 1.5 goes in as
    // 0.25.
    const double t = Evaluate(curve.Keys[next].Approach, (time - from) / (curve.Keys[next].Time - from));
    return Lerp(values[next - 1].AsColor(), values[next].AsColor(), t);
}

void TrackObject::Apply(const Sweep& sweep) {
    if (!target || Frames().values.empty()) return;
    // Resolved once and kept until `retargeted`, so the warning does not repeat on each frame.
    if (!destination) {
        destination.emplace(target, propertyName);
        if (!destination->isWritable()) qmlWarning(this) << "The target has no writable property " << propertyName;
    }
    destination->write(bridge::ToVariant(ValueAt(sweep.To)));
}

void CueObject::Apply(const Sweep& sweep) {
    // Open at the start and closed at the end, so sweeps 0 to 1 and 1 to 2 raise a cue at 1 once,
    // in the first.
    if (sweep.Cues && sweep.From < at && at <= sweep.To) sweep.Cues->push_back(this);
}

void ClipObject::Apply(const Sweep& sweep) {
    const ClipTime time{sweep.To - start, std::max(sweep.From - start, 0.0), duration};
    if (const double now = time.Time < 0 ? 0 : time.Progress(); std::exchange(progress, now) != now)
        Q_EMIT progressChanged();

    auto* behaviour = bridge::NodeOf(this).TryComponent<TimelineClip>();
    if (!behaviour) return;
    if (!std::exchange(started, true)) behaviour->OnGraphStart();
    const bool over = sweep.To >= End();
    // A sweep with a cue list skips a clip that it starts at or past the end of; a jump does not.
    // For a clip from 2 to 3, a sweep from 0 to 10 calls OnPlay, ProcessFrame at 1, then OnPause
    // at 8.
    if (time.Time >= 0 && (sweep.From < End() || !sweep.Cues)) {
        if (!std::exchange(inside, true)) behaviour->OnPlay();
        last = {over ? duration : time.Time, time.Previous, duration};
        behaviour->ProcessFrame(last);
    }
    if ((over || time.Time < 0) && std::exchange(inside, false)) {
        // Strictly past the end, even where the timeline ends with the clip.
        behaviour->OnPause({over ? std::max(time.Time, duration + 1e-6) : 0, time.Previous, duration});
    }
}

void ClipObject::Release() {
    if (!std::exchange(started, false)) return;
    auto* behaviour = bridge::NodeOf(this).TryComponent<TimelineClip>();
    if (std::exchange(inside, false)) behaviour->OnPause(last);
    behaviour->OnGraphStop();
}

double TrackGroupObject::End() const {
    double end = 0;
    for (const TimelinePart* part : parts) end = std::max(end, part->End());
    return end;
}

void TrackGroupObject::Apply(const Sweep& sweep) {
    for (TimelinePart* part : parts) {
        if (!part->IsMuted()) part->Apply(sweep);
    }
}

void TrackGroupObject::Release() {
    // Muted parts are included, since one may have been muted after it started.
    for (TimelinePart* part : parts) part->Release();
}

void TrackGroupObject::Mute(const QString& wanted, bool mute, bool deep) {
    TimelinePart::Mute(wanted, mute, deep);
    for (TimelinePart* part : parts) part->Mute(wanted, mute, deep);
}

void NestedObject::Apply(const Sweep& sweep) {
    if (!inner || sweep.To < start || (sweep.Cues && sweep.From >= End())) return;
    // With start 2 and an inner length of 3, a sweep from 4 to 9 becomes 2 to 3, so the inner
    // timeline settles exactly on its end.
    inner->Apply({sweep.From - start, sweep.To >= End() ? inner->End() : sweep.To - start, sweep.Cues});
}

void NestedObject::Release() {
    if (inner) inner->Release();
}

void NestedObject::Mute(const QString& wanted, bool mute, bool deep) {
    TimelinePart::Mute(wanted, mute, deep);
    if (deep && inner) inner->Mute(wanted, mute, deep);
}

}  // namespace tessary
