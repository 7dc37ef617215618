#include "ui/animation/clips.h"

#include <cmath>

#include "platform/log.h"

namespace tessary::ui {

void ElemTranslationConfig::ProcessFrame(const ClipTime& time) {
    last = time;
    Place(time);
}

void ElemTranslationConfig::OnPause(const ClipTime& time) {
    last = time;
    if (Settles && time.Time > time.Duration) Place(time);
}

void ElemTranslationConfig::OnGraphStop() {
    if (Settles) Place(last);
    last = {0, 0, last.Duration};
}

void ElemTranslationConfig::Place(const ClipTime& time) const {
    if (!Main || !StartPoint || !EndPoint) return;
    const double progress = time.Progress();
    const Vec2 from = StartPoint.ToWorld(DecalStartPoint);
    const Vec2 to = EndPoint.ToWorld(DecalEndPoint);
    Main.SetPosition({Lerp(from.X, to.X, Clamp01(XCurve(progress))), Lerp(from.Y, to.Y, Clamp01(YCurve(progress)))});
    if (!AlphaCurve.Keys.empty()) Main.SetAlpha(AlphaCurve(progress));
}

void ElementLerpingConfig::SetConfig(double startValue, double endValue, std::string lerpingTextConstructor) {
    textConstructor = std::move(lerpingTextConstructor);
    StartValue = startValue;
    EndValue = endValue;
    SetText(startValue);
}

void ElementLerpingConfig::SetText(double value) const {
    // nearbyint rounds halves to the even neighbour.
    std::string text = localizationManager->GetNumberStringFormat(std::nearbyint(value));
    try {
        if (!textConstructor.empty()) text = Format(textConstructor, text);
    } catch (const std::exception& error) {
        Log::Warning("Counter format \"{}\" does not fit: {}", textConstructor, error.what());
    }
    Label.SetText(text);
}

void ElementLerpingConfig::ProcessFrame(const ClipTime& time) {
    if (!Label) return Log::Error("Trying to lerp with missing text");
    if (time.Progress() == 1) return SetText(EndValue);
    if (StartValue != EndValue) SetText(Lerp(StartValue, EndValue, Clamp01(curve(time.Progress()))));
}

void ProgressBarTimelineScript::SetStart(double value) {
    startPoint = value;
    GetAsset().Set("value", value);
}

void ProgressBarTimelineScript::ProcessFrame(const ClipTime& time) {
    const double value = Lerp(startPoint, endPoint, time.Progress());
    GetAsset().Set("value", std::abs(value - endPoint) < GetPrecision() ? endPoint : value);
}

void ProgressBarTimelineScript::OnPause(const ClipTime& time) {
    if (time.Time > time.Duration && GetAsset()) GetAsset().Set("value", endPoint);
}

void RotationBehaviour::ProcessFrame(const ClipTime& time) {
    const auto within = [&](double seconds) { return std::clamp(seconds, 0.0, time.Duration); };
    const double elapsed = std::max(0.0, within(time.Time) - within(time.Previous));
    const Node item = Get("item").AsNode();
    item.SetRotation(
        std::fmod(item.Rotation() + Get("weight").AsNumber() * Get("anglePerSec").AsNumber() * elapsed, 360));
}

void ParticleSystemPlayStopCustomControlBehaviour::OnPlay() {
    effect.Play();
}

void ParticleSystemPlayStopCustomControlBehaviour::ProcessFrame(const ClipTime& time) {
    if (!effect) effect = Get("effect").AsNode();
    if (!effect) return Log::Warning("Particle System Not Assigned !");
    // An effect cannot be sought, so one joined part-way starts from its beginning.
    if (time.Time > 0 && !effect.IsPlaying()) effect.Play();
}

}  // namespace tessary::ui
