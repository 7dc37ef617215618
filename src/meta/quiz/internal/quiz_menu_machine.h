/*
 * Names the states and events of a quiz and the machine that ties them together. The controller
 * raises events, the machine answers with a new state, and the controller plays that state.
 */
#pragma once

#include "framework/core/generic_state_machine.h"

namespace tessary::meta {

// States ending in `_Transition`, or with it before a suffix, hold while a step plays and are left
// by a completion event. Of the others, some wait for the player or a service, while CorrectAnswer
// and WaitForCollectReward are passed through at once. A new state needs a transition in the
// constructor and a case in `QuizMenuController::Enter`, or the quiz stops there.
enum class QuizMenuState {
    Closed,
    Opening_Transition,
    WaitForStartQuiz,
    StartQuiz_Transition,
    WaitForPlayerAnswer,
    ChoosingCorrectAnswer_Transition,
    CorrectAnswer,
    NextQuestion_Transition,
    ChoosingWrongAnswer_Transition,
    WrongAnswer,
    Leaving_Transition_Wrong,
    Leaving_Transition_Correct,
    WaitForTryAgainResult,
    TryAgainSuccess_Transition,
    WaitForContinueResult,
    ContinueSuccess_Transition,
    WaitForRewardResult,
    RewardSuccess_Transition,
    WaitForCollectReward,
    CollectReward_Transition,
    DidYouKnow_Transition,
    DidYouKnow_WaitForPlayer,
    DidYouKnow_NextQuestion_Transition,
    DidYouKnow_WaitForRewardResult,
    DidYouKnow_RewardSuccess_Transition,
    DidYouKnow_Leaving_Transition,
};

// An event has meaning only together with the current state: `TryAgain`, for instance, has a
// transition from WrongAnswer alone.
enum class QuizMenuEvent {
    Opening,
    Opening_TransitionComplete,
    StartQuiz,
    StartQuiz_TransitionComplete,
    ChoosingCorrectAnswer,
    ChoosingCorrectAnswer_TransitionComplete,
    ChoosingWrongAnswer,
    ChoosingWrongAnswer_TransitionComplete,
    NextQuestion,
    NextQuestion_TransitionComplete,
    EndQuizNoReward,
    Leaving,
    Leaving_TransitionComplete,
    TryAgain,
    TryAgainSuccess,
    TryAgainFailed,
    TryAgainSuccess_TransitionComplete,
    Continue,
    ContinueSuccess,
    ContinueFailed,
    ContinueSuccess_TransitionComplete,
    EndQuizReward,
    RewardSuccess,
    RewardSuccess_TransitionComplete,
    CollectReward,
    CollectReward_TransitionComplete,
    DidYouKnow_Request,
    DidYouKnow_TransitionComplete,
};

class QuizMenuMachine final : public GenericStateMachine<QuizMenuState, QuizMenuEvent> {
public:
    QuizMenuMachine();
};

}  // namespace tessary::meta
