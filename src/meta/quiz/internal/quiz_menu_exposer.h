/*
 * Gives the quiz controller one handle on the menu: clicks come out as observables, and tasks go
 * in to change what is shown. `Prepare` sets the screen up for a quiz; after that the controller
 * awaits a task for each animated step and raises the step's completion event when the task is
 * done. Which step comes next is decided outside, while the screen keeps its own question and fact
 * flag between tasks.
 */
#pragma once

#include "meta/quiz/internal/quiz_question.h"
#include "meta/quiz/internal/quiz_widgets.h"
#include "platform/engine/timeline.h"

namespace tessary::meta {

/// A `QuizScreen`: its inputs, and the transitions between the states of a quiz. They all end with the screen.
class QuizMenuExposer final : public SceneComponent {
public:
    // The texts arrive localized, with the price already formatted. `HasGift` is false when the
    // quiz being played was rewarded before.
    struct Setup {
        int QuestionCount = 0;
        bool HasGift = true;
        std::string HelpText;
        std::string ContinuePrice;
    };

    void Prepare(const Setup& setup) const;
    void SetCountdown(int seconds) const { Set("countdown", seconds); }
    void SetTryAgainOffered(bool offered) const { Set("tryAgainOffered", offered); }

    Observable<> OnPlay() const { return Clicks(Find("playButton")); }
    // Buttons count from 0, as in `QuizQuestion::AnswerOfButton`; `at` throws for one that has no
    // node.
    Observable<> OnAnswer(int button) const { return Clicks(answerButtons.at(button)); }
    Observable<> OnFactRead() const { return Button(Find("factButton")).OnClick(); }
    Observable<> OnLeave() const { return Clicks(Find("leaveButton")); }
    Observable<> OnTryAgain() const { return Clicks(Find("tryAgainButton")); }
    Observable<> OnContinue() const { return Clicks(Find("continueButton")); }

    Task<> PlayJingle();
    // The question is taken by value, so the coroutine owns it across its suspensions and does not
    // depend on the caller's object.
    Task<> ShowFirstQuestion(QuizQuestion first);
    Task<> ShowNextQuestion(QuizQuestion next);
    Task<> ShowVerdict(int button);
    Task<> AskAgain();
    Task<> CorrectAnswer();
    Task<> ShowFact();
    Task<> HideFact();
    /// Fills the bar and takes the gift from its end.
    Task<> CollectGift();
    Task<> Close();

private:
    static Observable<> Clicks(const Node& button) { return button.Component<ui::IButton>().OnClickAsObservable(); }

    QuizProgressBarExposer& ProgressBar() const { return Find("progressBar").Component<QuizProgressBarExposer>(); }
    QuizAnswerButtonExposer& AnswerButton(int button) const {
        return answerButtons.at(button).Component<QuizAnswerButtonExposer>();
    }

    Task<> FadeQuestionIn(QuizQuestion asked);
    Task<> FadeChoices(bool fadeIn) const;
    Task<> AdvanceProgress() const;
    Task<> Mark(QuizCheckMarkerState state) const;
    void SetAnswerStates(QuizAnswerButtonState state) const;

    QuizQuestion question;
    bool factShown = false;

    // These nodes are looked up while the component is constructed, so they must exist by then.
    Group jingle = Find("jingle");
    Group board = Find("board");
    Group questionCard = Find("questionCard");
    Group choices = Find("choices");
    std::vector<Node> answerButtons = FindAll("answerButtons");
};

}  // namespace tessary::meta
