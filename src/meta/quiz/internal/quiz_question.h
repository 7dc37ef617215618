#pragma once

#include <array>
#include <string>

#include "meta/quiz/quiz_content.h"

namespace tessary::meta {

inline constexpr int QuizAnswerButtonCount = 3;

/// A question as it is asked, with its answers dealt to the buttons.
struct QuizQuestion {
    QuizEntry Entry;
    std::array<int, QuizAnswerButtonCount> AnswerOfButton{0, 1, 2};

    std::string AnswerOn(int button) const;
    bool IsRight(int button) const { return AnswerOfButton.at(button) == Entry.RightAnswer; }
    /// -1 when no button has the right answer.
    int RightButton() const;

    // The question as styled text.
    std::string WithBlanks() const;
    /// The answer is green if it is right, else red.
    std::string WithAnswerOn(int button) const;
};

}  // namespace tessary::meta
