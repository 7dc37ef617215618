/*
 * Plays the quiz through its buttons. MakeQuizMove makes at most one tap per call: it answers an
 * open question correctly, or else presses the first button that leads onward.
 */
#include <algorithm>

#include "driver/driver.h"
#include "meta/quiz/quiz_content.h"
#include "meta/quiz/quiz_progression.h"

namespace tessary::driver {
namespace {

const std::vector<std::string> AnswerButtons{"QuizMenu/AnswerButtonContainer/AnswerButton0",
                                             "QuizMenu/AnswerButtonContainer/AnswerButton1",
                                             "QuizMenu/AnswerButtonContainer/AnswerButton2"};

}  // namespace

// Finds the question by its answers, then taps the first button whose correctness equals the
// argument. With false, that is the first wrong answer from the left of the list.
void Driver::Answer(bool right) {
    if (!StepUntil([&] { return CanTap(AnswerButtons.back()); })) throw DriverError("No question is being asked");

    std::vector<std::string> offered;
    for (const std::string& button : AnswerButtons) offered.push_back(Item(button).Get("answer").AsString());
    const int quiz = Resolve<meta::ICurrentQuiz>().CurrentQuizIndex();
    for (const meta::QuizEntry& entry : Resolve<meta::IQuizProgressionService>().GetQuizEntries(quiz)) {
        // The buttons may show the answers in another order than the entry does, so the comparison
        // ignores order.
        if (!std::ranges::is_permutation(offered, entry.Answers)) continue;
        for (size_t button = 0; button < offered.size(); ++button) {
            if ((offered[button] == entry.Answers.at(entry.RightAnswer)) == right) return Tap(AnswerButtons[button]);
        }
    }
    throw DriverError("The answers on screen are not those of this quiz");
}

void Driver::MakeQuizMove() {
    // The last answer button stands for all three, as in Answer, which then has nothing to wait
    // for.
    if (CanTap(AnswerButtons.back())) return Answer(true);
    for (const char* button : {"QuizJingleMenu/PlayButton", "QuizMenu/DidYouKnow/ForegroundButton",
                               "QuizMenu/BottomButtonContainer/SkipButton"}) {
        if (CanTap(button)) return Tap(button);
    }
}

}  // namespace tessary::driver
