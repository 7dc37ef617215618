#include "ui/animation/playable_asset_data.h"

#include <stdexcept>

namespace tessary::ui {
namespace {

Task<> UntilStopped(Timeline timeline, CancellationToken token) {
    co_await NextFrame(token);
    co_await WaitWhile([timeline] { return timeline.IsPlaying(); }, token);
}

}  // namespace

void PlayableAssetData::Play(WrapMode wrapMode) const {
    Set("wrap", std::to_underlying(wrapMode));
    SetTime(0);
    Timeline::Play();
}

Observable<> PlayableAssetData::PlayThenWhilePlayingAsObservable() const {
    Play(WrapMode::None);
    return OnStopped().First();
}

Observable<> PlayableAssetData::PlayThenAtProgressAsObservable(double normalizedProgress, WrapMode wrapMode) const {
    if (Get("unscaled").AsBool()) throw std::logic_error("Unsupported director update mode UnscaledGameTime");
    Play(wrapMode);
    return After(Duration() * Clamp01(normalizedProgress));
}

void PlayableAssetData::SampleNormalized(double normalizedTime) const {
    const double playhead = Time();
    EvaluateTime(normalizedTime * Duration());
    SetTime(playhead);
}

Task<> PlayableAssetData::WhilePlaying(const CancellationToken& token) const {
    return UntilStopped(*this, token);
}

}  // namespace tessary::ui
