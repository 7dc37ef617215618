/*
 * Turns what happens around the quiz menu into events for its state machine: flow status, menu
 * opening, taps, video results and granted rewards. A Starting flow builds a fresh machine and
 * loads the questions, and only then can the opening of the menu raise `Opening`. From there taps
 * and service answers move the machine, and each new state is handed to `Play`, which may raise
 * the next event itself. Service subscriptions last as long as the controller, those on the screen
 * as long as the screen.
 */
#include "meta/quiz/internal/quiz_menu_controller.h"

namespace tessary::meta {

using enum QuizMenuEvent;

void QuizMenuController::InitializeController() {
    flow->Subscribe([this](const QuizFlowStatus& status) {
            if (status.Status == QuizFlowState::Starting) Prepare(status);
            // Without this, a menu opened again after the quiz would find the machine in Closed
            // with its entries still loaded, and `Opening` would start the same quiz again.
            if (status.Status == QuizFlowState::Ending) quizIndex = NoQuiz;
        })
        .AddTo(Disposable);
    menus->CurrentMenuState()
        .Where([](const menus::MenuState& state) { return state.IsOpen(menus::MenuType::QuizMenu); })
        .Subscribe([this] { OnMenuOpen(); })
        .AddTo(Disposable);

    videoResults
        ->Where([](const ads::AdRewardedResult& result) {
            return result.SourceInfo == ads::RewardedAdSourceType::QuizTryAgain;
        })
        .Subscribe([this](const ads::AdRewardedResult& result) {
            // Any result but Completed counts as failed, which takes the player back to
            // WrongAnswer, where the other ways on are still open.
            Raise(result.ResultType == ads::AdRewardedResultType::Completed ? TryAgainSuccess : TryAgainFailed);
        })
        .AddTo(Disposable);

    // `GrantReward` only asks for the reward; these updates are what ends the wait for it. The
    // reason and source filters keep coins or discounts earned elsewhere from doing so.
    const auto credited = currencyUpdates->Where([](const economy::CurrencyUpdate& update) {
        return update.Reason == economy::CurrencyUpdateReason::EarnFromQuiz;
    });
    const auto discounted = newDiscounts->Where(
        [](const economy::NewTimedDiscount& discount) { return discount.Source == economy::RewardableSource::Quiz; });
    Merge(credited.AsUnit(), discounted.AsUnit()).Subscribe([this] { Raise(RewardSuccess); }).AddTo(Disposable);
}

void QuizMenuController::Prepare(const QuizFlowStatus& flowStatus) {
    // The subscription to the previous machine goes first, so an old quiz can no longer drive the
    // screen.
    machineStates.Clear();
    machine = std::make_unique<QuizMenuMachine>();
    // Closed is both the first and the last state. Skipping the first value keeps the starting
    // Closed from running `Finish` before the quiz has begun.
    machine->Skip(1).Subscribe([this](QuizMenuState state) { Play(state).Forget(); }).AddTo(machineStates);

    // `PostQuizMenu` must be set in a Starting status, as it is read without a check.
    wayOut = {*flowStatus.PostQuizMenu, flowStatus.NextLevel};
    quizIndex = flowStatus.QuizIndex.value_or(0);
    entries = progression->GetQuizEntries(quizIndex);
    quizId = progression->GetQuizId(quizIndex);
    entryIndex = 0;

    const int count = static_cast<int>(entries.size());
    const bool hasGift = !AlreadyRewarded();
    Screen().Prepare(
        {.QuestionCount = count,
         .HasGift = hasGift,
         .HelpText = localization->Get(hasGift ? "Quiz_Jingle_Menu_Help" : "Quiz_Jingle_Menu_Help_Rewarded", "", count),
         .ContinuePrice = localization->GetNumberStringFormat(ContinuePrice())});
    ListenToScreen();
}

void QuizMenuController::ListenToScreen() {
    QuizMenuExposer& screen = Screen();
    Merge(screen.OnPlay().To(StartQuiz), screen.OnLeave().To(Leaving), screen.OnTryAgain().To(TryAgain),
          screen.OnContinue().To(Continue))
        .Subscribe([this](QuizMenuEvent event) { Raise(event); })
        .AddTo(screen.Token());
    // Each handler captures its own copy of `button`, since the loop variable is gone by the time
    // of a tap.
    for (int button = 0; button < QuizAnswerButtonCount; ++button) {
        screen.OnAnswer(button).Subscribe([this, button] { OnAnswer(button); }).AddTo(screen.Token());
    }
    // `NextOrEnd` can answer `NextQuestion`, which CorrectAnswer accepts too, so a tap counts only
    // while the fact waits to be read.
    screen.OnFactRead()
        .Where([this] { return IsIn(QuizMenuState::DidYouKnow_WaitForPlayer); })
        .Subscribe([this] { Raise(NextOrEnd()); })
        .AddTo(screen.Token());
    videoReadiness->IsRewardedVideoReady()
        .Subscribe([&screen](bool ready) { screen.SetTryAgainOffered(ready); })
        .AddTo(screen.Token());
}

void QuizMenuController::OnMenuOpen() {
    // A quiz that ended under the shop could not lead on then: it does so as the shop gives the menu back.
    if (quizIndex == NoQuiz) return LeadOn();
    if (!entries.empty()) return Raise(Opening);
    // No question was found, so the quiz ends as skipped without having started, and the machine
    // stays in Closed.
    Emit(QuizEnded{quizIndex, QuizEndStatus::Skipped});
    LeadOn();
}

void QuizMenuController::OnAnswer(int button) {
    // The state is checked before `lastButton` is written: verdict and report read it later, and a
    // second tap during the animation would change which answer they use.
    if (!IsIn(QuizMenuState::WaitForPlayerAnswer)) return;
    lastButton = button;
    Raise(question.IsRight(button) ? ChoosingCorrectAnswer : ChoosingWrongAnswer);
}

}  // namespace tessary::meta
