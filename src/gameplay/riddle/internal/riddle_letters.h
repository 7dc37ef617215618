#pragma once

#include <span>
#include <vector>

#include "gameplay-model/riddle/riddle_data.h"
#include "gameplay/riddle/riddle_signals.h"
#include "platform/engine/scene_component.h"

// The Riddle's views only show what they are told. A change of look is animated in QML; these say when it begins.
namespace tessary::gameplay {

using RiddleLetters = std::span<const gameplay_model::RiddleKeyboardLetter>;

/// What a tile of a guess and a key have in common.
class RiddleLetterExposer : public SceneComponent {
public:
    /// How long `ChangeVisualState` takes.
    static constexpr double TurnDuration = 0.45;

    /// Takes that letter and look without animation, and stays transparent until it appears.
    void Setup(gameplay_model::RiddleKeyboardLetter letter);
    char16_t Letter() const { return currentLetter; }
    /// The null character empties it.
    void SetLetter(char16_t letter);
    // Both throw std::out_of_range for a value that names no state.
    void SetVisualState(gameplay_model::RiddleLetterState state) const;
    void ChangeVisualState(gameplay_model::RiddleLetterState state) const;

private:
    char16_t currentLetter = 0;
};

/// A `RiddleLetter` of a line.
class RiddleSelectionLetterExposer : public RiddleLetterExposer {
public:
    Tween AppearScaleAnimation(double duration, double scaleOutValue) const;
    Tween MoveUpThenAndDown(double intervalDuration, double movementDuration, double strength) const;
};

/// A `RiddleKey`.
class RiddleKeyboardLetterExposer : public RiddleLetterExposer {
public:
    Tween AppearFadeAnimation(double duration) const { return FadeTo(1, duration); }
    /// On touch, not on release, so that typing can be fast.
    Observable<RiddleKeyboardLetterPressed> OnPressed() const;
};

/// The components of the items that a view's function answers. They last until the view is set up again.
template <class Exposer>
std::vector<Exposer*> ExposersOf(const Node& view, std::string_view function) {
    std::vector<Exposer*> exposers;
    for (const Value& item : view.Call(function).AsList()) exposers.push_back(&item.AsNode().Component<Exposer>());
    return exposers;
}

}  // namespace tessary::gameplay
