/*
 * Carries a pressed keyboard letter and the requests for the Riddle's two popups.
 */
#pragma once

namespace tessary::gameplay {

struct RiddleKeyboardLetterPressed {
    char16_t Letter = 0;
};

struct WantToShowRiddleGameOverPopup {};
struct WantToShowRiddleSkipPopup {};

}  // namespace tessary::gameplay
