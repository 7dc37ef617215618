#pragma once

#include <stdexcept>
#include <string>

#include "platform/engine/scene_component.h"
#include "platform/enum_name.h"
#include "ui/buttons/button.h"
#include "ui/progress/progress_bars.h"

// The parts of the quiz's screen. Their QML animates each change of state.
namespace tessary::meta {

/// The name by which the QML knows a state; a value outside the enumeration is refused.
template <class State>
std::string StateName(State state) {
    std::string name = EnumName(state);
    if (!EnumFromName<State>(name)) throw std::out_of_range("state");
    return name;
}

enum class QuizAnswerButtonState { Hidden, Clickable, Unclickable, Correct, Incorrect };

/// A `QuizAnswerButton`.
class QuizAnswerButtonExposer final : public SceneComponent {
public:
    void SetAnswer(std::string_view text) const { Set("answer", text); }
    void SetState(QuizAnswerButtonState state) const { Set("status", StateName(state)); }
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
        progressTotal = total;
        Set("passed", 0);
        Set("total", total);
        Bar().SetProgress(0);
    }
    /// The bar keeps what was passed before in its own colour and grows the step just passed in the other.
    Tween GetChangeProgressAnimation(int next, double duration = DefaultDuration) {
        progressValue = next;
        return Sequence()
            .Append(Bar().GetProgressSequence(Bar().Progress(), FillOf(next), duration))
            .Join(NumberTo("passed", next, duration));
    }
    Tween GetAdvanceProgressAnimation() { return GetChangeProgressAnimation(progressValue + 1); }
    /// That of the question being asked.
    void SetMarkerState(QuizCheckMarkerState state) const { Call("mark", {progressValue, StateName(state)}); }

private:
    // The last question's marker sits at the bar's end; a lone question fills it once passed.
    ui::DoubleColorProgressBarScript& Bar() const { return Find("bar").Component<ui::DoubleColorProgressBarScript>(); }
    double FillOf(int value) const {
        return progressTotal > 1 ? static_cast<double>(value) / (progressTotal - 1) : value;
    }

    int progressValue = 0;
    int progressTotal = 0;
};

}  // namespace tessary::meta
