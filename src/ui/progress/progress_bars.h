#pragma once

#include "platform/engine/scene_component.h"

// The first two drive a QML `ProgressBar`: `Inject<ProgressBarScript>{"id"}`, `Find("bar").Component<…>()`.
namespace tessary::ui {

class ProgressBarScript : public SceneComponent {
public:
    /// Clamped to 0..1.
    void SetProgress(double newProgress);
    double Progress() const { return progress; }

    /// Completes the fill that is still running, if any, before it starts.
    void PlayProgress(double start, double end, double duration);
    Tween TweenProgress(double end, double duration);
    Task<> TaskProgress(double start, double end, double duration, TweenCancelBehaviour onCancel,
                        CancellationToken token);

    Text ProgressText = *this;

private:
    Tween Restart(double start, double end, double duration);

    double progress = 0;
    Tween fill;
};

/// Shows the progress already owned in one colour and the gain in another.
class DoubleColorProgressBarScript : public SceneComponent {
public:
    /// Clamped to 0..1, with no gain shown.
    void SetProgress(double progressValue);
    double Progress() const { return progress; }

    Tween GetProgressSequence(double startProgress, double endProgress, double animationDuration);
    void SetProgress(double startProgress, double endProgress, double animationDuration);
    Task<> ProgressTask(double startProgress, double endProgress, double animationDuration);
    Observable<> OnProgressAnimationComplete() const { return progressAnimationCompleteSubject; }

    Text ProgressText = *this;

private:
    void BeginGain(double startProgress, double endProgress);

    double progress = 0;
    Subject<> progressAnimationCompleteSubject;
};

/// Scales any item along one axis.
class ScaleProgressAnimationScript : public SceneComponent {
public:
    void Init(double initValue) const { SetScale(ScaleWith(initValue)); }
    Tween PlayScale(double start, double end, double duration) const;
    Task<> TaskPlayScale(double start, double end, double duration) const;

    bool Vertical = false;

private:
    Vec2 ScaleWith(double value) const;
};

}  // namespace tessary::ui
