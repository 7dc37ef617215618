/*
 * Plays each state the machine enters, and by raising the next event keeps the quiz moving until
 * it waits for a tap or a service. Each step is a coroutine started by `Play`, which also catches
 * its failure. The steps share the current question, its position in the quiz, the last button
 * tapped and the drawn reward. A quiz ends through `Finish` when it reaches Closed, or through
 * `Abandon` when a step throws.
 */
#include "meta/quiz/internal/quiz_menu_controller.h"

namespace tessary::meta {

using enum QuizMenuEvent;

// Nobody awaits this task, so a failure has to be dealt with here. Cancellation is an ordinary
// end, as when the countdown is cut short, and is passed over without a log.
Task<> QuizMenuController::Play(QuizMenuState state) {
    std::exception_ptr failure;
    try {
        co_await Enter(state);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure || IsCancellation(failure)) co_return;
    Log::Exception(failure);
    Abandon();
}

Task<> QuizMenuController::Enter(QuizMenuState state) {
    using enum QuizMenuState;
    using Status = UserQuestionEndedInfoStatus;

    switch (state) {
        case Opening_Transition:
            Emit(QuizStarted{quizIndex});
            Emit(UserQuizStartedInfo{quizIndex, quizId});
            co_await Screen().PlayJingle();
            co_return Raise(Opening_TransitionComplete);
        // Two things can start the quiz: the play button or the end of the countdown.
        case WaitForStartQuiz: co_await CountDown(countdown.Renew(Token())); co_return Raise(StartQuiz);
        case StartQuiz_Transition:
            // After a tap the countdown is still running. Stopping it keeps it from raising a
            // second `StartQuiz` during the first question.
            countdown.Cancel();
            co_await Screen().ShowFirstQuestion(DealQuestion());
            co_return Raise(StartQuiz_TransitionComplete);
        case WaitForPlayerAnswer: co_return Emit(UserQuestionStartedInfo{quizIndex, quizId, question.Entry.Id});

        case ChoosingCorrectAnswer_Transition:
            ReportAnswer(Status::Right);
            co_await Screen().ShowVerdict(lastButton);
            co_return Raise(ChoosingCorrectAnswer_TransitionComplete);
        case CorrectAnswer: co_return Raise(question.Entry.DidYouKnow.empty() ? NextOrEnd() : DidYouKnow_Request);
        case DidYouKnow_Transition: co_await Screen().ShowFact(); co_return Raise(DidYouKnow_TransitionComplete);
        case NextQuestion_Transition:
        case DidYouKnow_NextQuestion_Transition:
            // The position moves before the deal, which reads the entry at `entryIndex`.
            ++entryIndex;
            co_await Screen().ShowNextQuestion(DealQuestion());
            co_return Raise(NextQuestion_TransitionComplete);

        // Nothing is reported yet: the status depends on the way the player takes, so it goes out
        // as Try_again, Continue or Quit. `lastButton` holds until then, as taps are ignored
        // outside WaitForPlayerAnswer.
        case ChoosingWrongAnswer_Transition:
            co_await Screen().ShowVerdict(lastButton);
            co_return Raise(ChoosingWrongAnswer_TransitionComplete);
        // The outcome comes back through the `videoResults` subscription, not from this call.
        case WaitForTryAgainResult: co_return videos->Play(ads::RewardedAdSourceType::QuizTryAgain);
        case TryAgainSuccess_Transition:
            ReportAnswer(Status::Try_again);
            co_await Screen().AskAgain();
            co_return Raise(TryAgainSuccess_TransitionComplete);
        case WaitForContinueResult: co_return Raise(PayToContinue());
        case ContinueSuccess_Transition:
            ReportAnswer(Status::Continue);
            co_await Screen().CorrectAnswer();
            co_return Raise(ContinueSuccess_TransitionComplete);
        case Leaving_Transition_Wrong: ReportAnswer(Status::Quit); co_return Raise(Leaving_TransitionComplete);

        case WaitForRewardResult:
        case DidYouKnow_WaitForRewardResult: co_return GrantReward();
        case RewardSuccess_Transition:
        case DidYouKnow_RewardSuccess_Transition:
            co_await Screen().HideFact();
            co_return Raise(RewardSuccess_TransitionComplete);
        case WaitForCollectReward: co_return Raise(CollectReward);
        case CollectReward_Transition:
            // Moving past the last question is what marks the quiz as rewarded in `End`. With 5
            // questions the index goes from 4 to 5. It comes before the animations because the
            // reward is already granted, and a failure in them must not turn the quiz into a
            // skipped one.
            ++entryIndex;
            co_await Screen().CollectGift();
            co_await rewardOverlay->WaitForRewardAnimation(GiftReveal(economy::AnimationSource::QuizMenu, reward),
                                                           Token());
            co_return Raise(CollectReward_TransitionComplete);

        // The right answer was reported when it was chosen, so leaving from here reports nothing
        // more.
        case Leaving_Transition_Correct: co_return Raise(Leaving_TransitionComplete);
        case DidYouKnow_Leaving_Transition: co_return Raise(DidYouKnow_TransitionComplete);
        case Closed: co_return co_await Finish();

        case WrongAnswer:
        case DidYouKnow_WaitForPlayer: co_return;
    }
}

// With a setting of 3 this shows 3, 2 and 1, with a delay after each. A setting of 0 or less
// starts the quiz at once.
Task<> QuizMenuController::CountDown(CancellationToken token) {
    for (int left = config->GetIntValue(levels::DefaultConfigKeys::QuizStartQuizCountDownS); left > 0; --left) {
        Screen().SetCountdown(left);
        co_await tessary::Delay(1, token);
    }
}

// The deal is kept here to judge taps and also returned to the screen, so both use the same order.
// If the shuffle gives {2, 0, 1} and answer 0 is right, button 1 is the right one. A second try
// does not deal again.
QuizQuestion QuizMenuController::DealQuestion() {
    question = {.Entry = entries.at(entryIndex)};
    random->Shuffle(question.AnswerOfButton);
    return question;
}

QuizMenuEvent QuizMenuController::NextOrEnd() const {
    if (entryIndex + 1 < std::ssize(entries)) return NextQuestion;
    // An empty table must end without a reward, because `Draw` needs at least one line.
    return AlreadyRewarded() || rewardTable->IsEmpty() ? EndQuizNoReward : EndQuizReward;
}

QuizMenuEvent QuizMenuController::PayToContinue() {
    using economy::CurrencyType;
    // The balance is read before paying. With 100 coins and a price of 60, a check made after the
    // payment would see 40 and call it refused.
    const bool affordable = balances->Balance(CurrencyType::Coins) >= ContinuePrice();
    // Asked for either way: a refusal is what opens the shop.
    transactions->TryTransaction(CurrencyType::Coins, economy::CurrencyUpdateReason::SpendForQuizContinue,
                                 -ContinuePrice());
    return affordable ? ContinueSuccess : ContinueFailed;
}

void QuizMenuController::GrantReward() {
    // The reward is stored before it is granted, since the gift animation reads it once
    // `RewardSuccess` arrives.
    reward = rewardTable->Draw();
    if (const auto* currency = reward->As<economy::Currency>()) {
        transactions->TryTransaction(currency->CurrencyType, economy::CurrencyUpdateReason::EarnFromQuiz,
                                     currency->Amount);
    } else {
        // What is not currency is taken to be a timed discount.
        discountGrants->OnNext({*reward->As<economy::TimedDiscount>()});
    }
}

void QuizMenuController::ReportAnswer(UserQuestionEndedInfoStatus status) const {
    // The response is the answer's index in the entry, not the button, so it means the same
    // whatever the shuffle was.
    const UserQuestionEndedInfoResponse response{question.AnswerOfButton.at(lastButton)};
    Emit(UserQuestionEndedInfo{quizIndex, quizId, question.Entry.Id, response, status});
}

void QuizMenuController::End() {
    // This goes out first: `QuizEnded` may move the flow to Ending, which resets `quizIndex`.
    Emit(UserQuizEndedInfo{quizIndex, quizId, entryIndex});
    Emit(QuizEnded{quizIndex, entryIndex == std::ssize(entries) ? QuizEndStatus::Rewarded : QuizEndStatus::Skipped});
}

Task<> QuizMenuController::Finish() {
    End();
    co_await Screen().Close();
    // Under the shop the request would be dropped; the menu leads on once it is back.
    if (IsMenuOpen()) hideRequests->WantToHide(wayOut);
}

/// A step that failed left the screen as it stood, with nothing to tap: the quiz ends there and the menu leads on.
void QuizMenuController::Abandon() {
    // `Finish` calls `End` before it closes the screen. If closing fails once the flow is Ending,
    // `quizIndex` is NoQuiz and the end is not announced twice.
    if (quizIndex != NoQuiz) End();
    if (IsMenuOpen()) LeadOn();
}

void QuizMenuController::LeadOn() {
    // The others must hear that the menu is open before they hear that it closes.
    EveryUpdate().First().Subscribe([this] { hideRequests->WantToHide(wayOut); }).AddTo(Disposable);
}

}  // namespace tessary::meta
