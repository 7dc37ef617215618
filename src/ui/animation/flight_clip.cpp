#include <cmath>

#include "platform/log.h"
#include "ui/animation/clips.h"

namespace tessary::ui {
namespace {

constexpr double ArrivalProgress = 0.9;

/// A cubic curve whose two inner control points both lie at `bend`.
Vec2 Bezier(Vec2 from, Vec2 bend, Vec2 to, double t) {
    t = Clamp01(t);
    return Lerp(Lerp(from, bend, 1 - (1 - t) * (1 - t)), Lerp(bend, to, t * t), t);
}

}  // namespace

void PopulateAndTranslateConfig::OnGraphStart() {
    if (!LazyInstantiate) Populate();
}

void PopulateAndTranslateConfig::OnPlay() {
    if (LazyInstantiate) Populate();
}

void PopulateAndTranslateConfig::ProcessFrame(const ClipTime& time) {
    const double span = delta * (static_cast<double>(currentAnimation.size()) - 1) + 1;
    int arrivals = 0;
    double headStart = 0;
    for (Copy& copy : currentAnimation) {
        const double lerp = Clamp01(span * time.Progress() - headStart);
        Place(copy, lerp);
        if (!std::exchange(copy.Arrived, lerp > ArrivalProgress) && copy.Arrived) ++arrivals;
        headStart += delta;
    }
    // After the loop, because a listener may stop the timeline and with it the copies.
    for (; arrivals > 0; --arrivals) SingleTranslateComplete();
}

void PopulateAndTranslateConfig::SingleTranslateComplete() {
    Call("arrived");
    singleTranslateCompleteEvent.OnNext();
}

void PopulateAndTranslateConfig::OnPause(const ClipTime& time) {
    if (ImmediateDestroy) return DestroyAll();
    if (time.Time <= time.Duration || currentAnimation.empty()) return;
    // Past the end, every copy lands where the first one's path ends.
    const Vec2 end = GetLerpPos(1, currentAnimation.front().Bend);
    for (const Copy& copy : currentAnimation) {
        copy.Item.SetPosition(end);
        copy.Item.SetScale(EndsScale(1));
        copy.Item.SetAlpha(AlphaCurve(1));
    }
}

bool PopulateAndTranslateConfig::IsConfigured() const {
    std::string missing;
    if (!StartPoint) missing += " - Start Point is null";
    if (!EndPoint) missing += " - End point is null";
    if (!Layer) missing += " - Parent is null";
    if (missing.empty()) return true;
    Log::Exception("Impossible to initialize Populate and translate behaviour ! \"Config {}{}\"", Name(), missing);
    return false;
}

void PopulateAndTranslateConfig::Populate() {
    DestroyAll();
    if (NbElems <= 0 || !IsConfigured()) return;
    startPos = StartPoint.WorldRect().Center();
    endPos = EndPoint.WorldRect().Center();
    for (int i = 0; i < NbElems; ++i) {
        const Copy& copy = currentAnimation.emplace_back(Prefab.Instantiate(Layer), curved ? DrawBend() : Vec2());
        copy.Item.SetPosition(GetLerpPos(0, copy.Bend));
        copy.Item.SetScale(EndsScale(0));
        copy.Item.SetAlpha(0);
    }
}

void PopulateAndTranslateConfig::DestroyAll() {
    for (const Copy& copy : std::exchange(currentAnimation, {})) copy.Item.Destroy();
}

void PopulateAndTranslateConfig::Place(const Copy& copy, double lerp) const {
    copy.Item.SetPosition(GetLerpPos(lerp, copy.Bend));
    copy.Item.SetScale(ScaleCurve(lerp));
    copy.Item.SetAlpha(AlphaCurve(lerp));
}

Vec2 PopulateAndTranslateConfig::EndsScale(double lerp) const {
    return Lerp(StartPoint.Scale(), EndPoint.Scale(), Clamp01(ScaleCurve(lerp)));
}

Vec2 PopulateAndTranslateConfig::GetLerpPos(double lerp, Vec2 bend) const {
    const double along = MoveCurve(lerp);
    if (curved) return Bezier(startPos, bend, endPos, along);
    return Lerp(startPos, endPos, Clamp01(along)) + Vec2{XCurve(along), YCurve(along)};
}

Vec2 PopulateAndTranslateConfig::DrawBend() const {
    return MiddlePoint ? GetBezierMidPointRandom(MiddlePoint.WorldRect().Center())
                       : GetBezierMidPoint(startPos, endPos);
}

Vec2 PopulateAndTranslateConfig::GetBezierMidPoint(Vec2 from, Vec2 to) const {
    return Scatter((from + to) / 2, (to - from) / 2 * BezierMidPointDispersion);
}

Vec2 PopulateAndTranslateConfig::GetBezierMidPointRandom(Vec2 baseMidPoint) const {
    return Scatter(baseMidPoint, {BezierMidPointDispersion, BezierMidPointDispersion});
}

Vec2 PopulateAndTranslateConfig::Scatter(Vec2 center, Vec2 reach) const {
    return center + Vec2{reach.X * random->Range(-1.0, 1.0), reach.Y * random->Range(-1.0, 1.0)};
}

}  // namespace tessary::ui
