/*
 * Shows a single letter, as a tile or as a key, by setting properties on its view. Setup leaves it
 * transparent with its final look, and an animation makes it visible afterwards. A change of state
 * only starts the turn; callers that need its end wait for TurnDuration.
 */
#include "gameplay/riddle/internal/riddle_letters.h"

#include <stdexcept>

#include <fmt/core.h>

#include "platform/enum_name.h"
#include "platform/text/strings.h"
#include "ui/buttons/button.h"

namespace tessary::gameplay {

using namespace gameplay_model;

void RiddleLetterExposer::Setup(RiddleKeyboardLetter letter) {
    SetAlpha(0);
    SetLetter(letter.Letter);
    SetVisualState(letter.State);
}

void RiddleLetterExposer::SetLetter(char16_t letter) {
    // Kept beside the view's text, because the keyboard finds its keys by this value.
    currentLetter = letter;
    Set("letter", letter ? ToUtf8(letter) : "");
}

void RiddleLetterExposer::SetVisualState(RiddleLetterState state) const {
    // Begins the same turn as an animated change, and then has the view end it at once.
    ChangeVisualState(state);
    Call("finishTurn");
}

void RiddleLetterExposer::ChangeVisualState(RiddleLetterState state) const {
    // The letter has one look for each named state.
    if (state < RiddleLetterState::NotSetup || state > RiddleLetterState::PresentInCorrectPosition)
        throw std::out_of_range(fmt::format("The state {} is not handled", EnumName(state)));
    Set("letterState", std::to_underlying(state));
}

Tween RiddleSelectionLetterExposer::AppearScaleAnimation(double duration, double scaleOutValue) const {
    // Set when the tween is built and not when it plays, so the tile is opaque but has no size
    // until it grows.
    SetScale(0);
    SetAlpha(1);
    return Sequence().Append(ScaleTo(scaleOutValue, duration / 2)).Append(ScaleTo(1, duration / 2));
}

Tween RiddleSelectionLetterExposer::MoveUpThenAndDown(double intervalDuration, double movementDuration,
                                                      double strength) const {
    // The pause comes on top of the movement: a movement of 0.2 with a pause of 0.1 lasts 0.3 in
    // all.
    return Sequence()
        .Append(NumberTo("lift", strength, movementDuration / 2))
        .AppendInterval(intervalDuration)
        .Append(NumberTo("lift", 0, movementDuration / 2));
}

Observable<RiddleKeyboardLetterPressed> RiddleKeyboardLetterExposer::OnPressed() const {
    // The letter is read at the press, so a key that was given another letter reports the new one.
    return Component<ui::IButton>().OnClickStartedAsObservable().Select(
        [this] { return RiddleKeyboardLetterPressed{Letter()}; });
}

}  // namespace tessary::gameplay
