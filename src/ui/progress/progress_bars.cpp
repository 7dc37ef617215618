/*
 * Animates progress in three ways: a bar with one value, a bar that shows a gain beyond the value
 * already owned, and an item scaled along one axis. The bars keep their logical progress apart
 * from the animated properties, so the two can differ while a tween runs.
 */
#include "ui/progress/progress_bars.h"

namespace tessary::ui {

void ProgressBarScript::SetProgress(double newProgress) {
    progress = Clamp01(newProgress);
    Set("value", progress);
}

void ProgressBarScript::PlayProgress(double start, double end, double duration) {
    Restart(start, end, duration);
}

Tween ProgressBarScript::TweenProgress(double end, double duration) {
    // Only the shown value moves during the tween; Progress() keeps its old result until the
    // completion sets the end.
    fill = NumberTo("value", end, duration).SetEase(Ease::Linear).KillWith(Token());
    return fill.OnComplete([this, end] { SetProgress(end); });
}

Task<> ProgressBarScript::TaskProgress(double start, double end, double duration, TweenCancelBehaviour onCancel,
                                       CancellationToken token) {
    co_await Restart(start, end, duration).Await(token, onCancel);
    // A tween that was killed without cancelling the wait has not got there by itself.
    if (token.IsCancellationRequested()) SetProgress(end);
}

Tween ProgressBarScript::Restart(double start, double end, double duration) {
    // Completing the old fill sets the progress to its end, so this must come before the new start
    // is set.
    fill.Complete();
    SetProgress(start);
    return TweenProgress(end, duration);
}

void DoubleColorProgressBarScript::SetProgress(double progressValue) {
    // With equal start and end, the gain lies exactly on the value and does not show.
    BeginGain(progressValue, progressValue);
}

Tween DoubleColorProgressBarScript::GetProgressSequence(double startProgress, double endProgress,
                                                        double animationDuration) {
    const auto begin = [this, startProgress, endProgress] { BeginGain(startProgress, endProgress); };
    const auto grow = [this](double value) { Set("gain", value); };
    // Only the gain moves while the value stays at the start. From 0.3 to 0.7, half of the time
    // brings it to 0.3 + 0.4 * 0.25 = 0.4, because of the quadratic ease.
    const Tween gain = Tween::FromTo(Clamp01(startProgress), endProgress, animationDuration, grow)
                           .SetEase(Ease::InQuad)
                           .OnComplete([this] { progressAnimationCompleteSubject.OnNext(); });
    return Sequence().AppendCallback(begin).Append(gain).KillWith(Token());
}

void DoubleColorProgressBarScript::SetProgress(double startProgress, double endProgress, double animationDuration) {
    GetProgressSequence(startProgress, endProgress, animationDuration);
}

Task<> DoubleColorProgressBarScript::ProgressTask(double startProgress, double endProgress, double animationDuration) {
    // Puts the bar at its start at once, without waiting for the callback in the sequence.
    BeginGain(startProgress, endProgress);
    return GetProgressSequence(startProgress, endProgress, animationDuration).Await(Token());
}

void DoubleColorProgressBarScript::BeginGain(double startProgress, double endProgress) {
    // The progress is the end from the beginning of the animation, unlike in the bar with one
    // value.
    progress = Clamp01(endProgress);
    Set("value", Clamp01(startProgress));
    Set("gain", Clamp01(startProgress));
}

// The other axis keeps its current scale.
Vec2 ScaleProgressAnimationScript::ScaleWith(double value) const {
    return Vertical ? Vec2{Scale().X, value} : Vec2{value, Scale().Y};
}

Tween ScaleProgressAnimationScript::PlayScale(double start, double end, double duration) const {
    // Earlier tweens have to end before the start is set, or they would go on changing the scale.
    KillTweens(true);
    Init(start);
    return ScaleTo(ScaleWith(end), duration);
}

Task<> ScaleProgressAnimationScript::TaskPlayScale(double start, double end, double duration) const {
    return PlayScale(start, end, duration).Await(Token());
}

}  // namespace tessary::ui
