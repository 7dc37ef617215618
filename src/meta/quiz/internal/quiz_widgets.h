#pragma once

#include "platform/engine/scene_component.h"
#include "platform/enum_name.h"
#include "ui/buttons/button.h"

// The parts of the quiz's screen. Their QML animates each change of state.
namespace tessary::meta {

enum class QuizAnswerButtonState { Hidden, Clickable, Unclickable, Correct, Incorrect };

/// A `QuizAnswerButton`.
class QuizAnswerButtonExposer final : public SceneComponent {
public:
    void SetAnswer(std::string_view text) const { Set("answer", text); }
    void SetState(QuizAnswerButtonState state) const { Set("status", EnumName(state)); }
    void PlayArrival() const { Call("arrive"); }
    /// As if the player had chosen it.
    void PressedSet() const { Call("showCorrection"); }
};

enum class QuizCheckMarkerState { Blank, Crossed, Checked };

/// A `QuizProgressBar`.
class QuizProgressBarExposer final : public SceneComponent {
public:
    static constexpr double DefaultDuration = 0.5;

    Node Gift = Find("gift");

    void ResetProgress(int total) {
        progressValue = 0;
        Set("passed", 0);
        Set("total", total);
    }
    Tween GetChangeProgressAnimation(int next, double duration = DefaultDuration) {
        progressValue = next;
        return NumberTo("passed", next, duration);
    }
    Tween GetAdvanceProgressAnimation() { return GetChangeProgressAnimation(progressValue + 1); }
    /// That of the question being asked.
    void SetMarkerState(QuizCheckMarkerState state) const { Call("mark", {progressValue, EnumName(state)}); }

private:
    int progressValue = 0;
};

}  // namespace tessary::meta
