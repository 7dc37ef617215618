/*
 * Lays out every path through a quiz as a table of transitions; it runs no step itself. A long
 * transition names the state it leaves, the event that starts it, the state held while the step
 * plays, the event that completes it and the state it reaches, while an instant one has no step
 * between. The controller plays the states and raises the completion events, so both sides must
 * agree on each pair.
 */
#include "meta/quiz/internal/quiz_menu_machine.h"

namespace tessary::meta {

// The machine starts in Closed and ends there. A last question with a fact and a reward goes
// WaitForPlayerAnswer, ChoosingCorrectAnswer_Transition, CorrectAnswer, DidYouKnow_Transition,
// DidYouKnow_WaitForPlayer, DidYouKnow_WaitForRewardResult, DidYouKnow_RewardSuccess_Transition,
// WaitForCollectReward, CollectReward_Transition, Closed.
QuizMenuMachine::QuizMenuMachine() : GenericStateMachine(QuizMenuState::Closed) {
    using enum QuizMenuState;
    using enum QuizMenuEvent;

    // From the jingle to the first question.
    AddLongTransition(Closed, Opening, Opening_Transition, Opening_TransitionComplete, WaitForStartQuiz);
    AddLongTransition(WaitForStartQuiz, StartQuiz, StartQuiz_Transition, StartQuiz_TransitionComplete,
                      WaitForPlayerAnswer);

    // A right answer, and its fact.
    AddLongTransition(WaitForPlayerAnswer, ChoosingCorrectAnswer, ChoosingCorrectAnswer_Transition,
                      ChoosingCorrectAnswer_TransitionComplete, CorrectAnswer);
    AddLongTransition(CorrectAnswer, NextQuestion, NextQuestion_Transition, NextQuestion_TransitionComplete,
                      WaitForPlayerAnswer);
    AddLongTransition(CorrectAnswer, DidYouKnow_Request, DidYouKnow_Transition, DidYouKnow_TransitionComplete,
                      DidYouKnow_WaitForPlayer);
    // This shares its completion event with the transition from CorrectAnswer. The two stay apart
    // because each has its own transition state.
    AddLongTransition(DidYouKnow_WaitForPlayer, NextQuestion, DidYouKnow_NextQuestion_Transition,
                      NextQuestion_TransitionComplete, WaitForPlayerAnswer);

    // A wrong answer, and the three ways on.
    AddLongTransition(WaitForPlayerAnswer, ChoosingWrongAnswer, ChoosingWrongAnswer_Transition,
                      ChoosingWrongAnswer_TransitionComplete, WrongAnswer);
    AddInstantTransition(WrongAnswer, TryAgain, WaitForTryAgainResult);
    AddLongTransition(WaitForTryAgainResult, TryAgainSuccess, TryAgainSuccess_Transition,
                      TryAgainSuccess_TransitionComplete, WaitForPlayerAnswer);
    // A failed video or payment leads back to WrongAnswer, so the player can choose again as often
    // as needed.
    AddInstantTransition(WaitForTryAgainResult, TryAgainFailed, WrongAnswer);
    AddInstantTransition(WrongAnswer, Continue, WaitForContinueResult);
    // A paid continue joins the path of a right answer, so the fact, the next question or the
    // reward follow as usual.
    AddLongTransition(WaitForContinueResult, ContinueSuccess, ContinueSuccess_Transition,
                      ContinueSuccess_TransitionComplete, CorrectAnswer);
    AddInstantTransition(WaitForContinueResult, ContinueFailed, WrongAnswer);
    AddLongTransition(WrongAnswer, Leaving, Leaving_Transition_Wrong, Leaving_TransitionComplete, Closed);

    // The end, with a reward or without.
    AddInstantTransition(CorrectAnswer, EndQuizReward, WaitForRewardResult);
    AddInstantTransition(DidYouKnow_WaitForPlayer, EndQuizReward, DidYouKnow_WaitForRewardResult);
    AddLongTransition(WaitForRewardResult, RewardSuccess, RewardSuccess_Transition, RewardSuccess_TransitionComplete,
                      WaitForCollectReward);
    AddLongTransition(DidYouKnow_WaitForRewardResult, RewardSuccess, DidYouKnow_RewardSuccess_Transition,
                      RewardSuccess_TransitionComplete, WaitForCollectReward);
    AddLongTransition(WaitForCollectReward, CollectReward, CollectReward_Transition, CollectReward_TransitionComplete,
                      Closed);
    AddLongTransition(CorrectAnswer, EndQuizNoReward, Leaving_Transition_Correct, Leaving_TransitionComplete, Closed);
    // `DidYouKnow_TransitionComplete` also ends the showing of the fact; here, from the leaving
    // state, it closes the quiz.
    AddLongTransition(DidYouKnow_WaitForPlayer, EndQuizNoReward, DidYouKnow_Leaving_Transition,
                      DidYouKnow_TransitionComplete, Closed);
}

}  // namespace tessary::meta
