#pragma once

#include <vector>

#include "platform/engine/timeline.h"

namespace tessary::ui {

/// In the order of `Timeline.wrap` in QML.
enum class WrapMode { None, Hold, Loop };

/// A timeline whose caller, rather than its QML, says what happens at its end.
class PlayableAssetData : public Timeline {
public:
    using Timeline::Timeline;

    /// From the start, like the two below.
    void Play(WrapMode wrapMode) const;
    /// Emits once, when the timeline stops.
    Observable<> PlayThenWhilePlayingAsObservable() const;
    /// Emits once, after that fraction of the duration. Throws std::logic_error unless it plays on game time.
    Observable<> PlayThenAtProgressAsObservable(double normalizedProgress, WrapMode wrapMode = WrapMode::None) const;

    /// Shows that fraction of the timeline, and leaves the playhead where it is.
    void SampleNormalized(double normalizedTime) const;
    /// Ends at the first frame, from the next one on, in which the timeline does not play.
    Task<> WhilePlaying(const CancellationToken& token) const;
};

/// Of an item with a `property list<Timeline> timelines`. An index outside it throws std::out_of_range.
class PlayableAssetDataComponent : public SceneComponent {
public:
    void Play(int idx, WrapMode mode) const { PlayableAssetData(Datas.at(idx)).Play(mode); }
    void PlayHold(int idx) const { Play(idx, WrapMode::Hold); }
    void PlayLoop(int idx) const { Play(idx, WrapMode::Loop); }
    void PlayNone(int idx) const { Play(idx, WrapMode::None); }

    std::vector<Node> Datas = FindAll("timelines");
};

}  // namespace tessary::ui
