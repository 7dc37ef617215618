/*
 * Takes the player into a quiz and out of it again. Leaving the end-of-level menu for the quiz, or
 * paying for one, leads to `Start`, which loads the screen and publishes Starting and then
 * Running. The end signal leads to `End`, which publishes Ending and then NotRunning. The screen
 * itself goes later, with a menu state that comes after the quiz has stopped running.
 */
#include "meta/quiz/internal/quiz_flow_controller.h"

#include <stdexcept>

#include "platform/log.h"

namespace tessary::meta {

using menus::MenuType;

bool QuizMenuExposerProvider::LoadScene() {
    if (screen) {
        Log::Error("Try to load scene when it already loaded");
        return false;
    }
    screen = Template::Named("QuizScreen").Instantiate(*stage);
    return static_cast<bool>(screen);
}

void QuizFlowController::InitializeController() {
    endOfLevelExits
        ->Where([](const ingame::WantToHideEndGameMenu& exit) { return exit.NextMenu == MenuType::QuizMenu; })
        .Subscribe([this](const ingame::WantToHideEndGameMenu& exit) {
            Start({.QuizIndex = progression->GetNextQuizIndexToUnlock(),
                   .FromMenu = MenuType::EndGameMenu,
                   .PostQuizMenu = MenuType::InGameMenu,
                   .NextLevel = exit.NextLevel});
        })
        .AddTo(Disposable);
    paid->Subscribe([this](const QuizPaid& quiz) {
            Start(
                {.QuizIndex = quiz.QuizIndex, .FromMenu = MenuType::SplashMenu, .PostQuizMenu = MenuType::SplashMenu});
        })
        .AddTo(Disposable);
    // Passes on the current status, so that Ending still carries the index and the way out of this
    // quiz.
    ended->Subscribe([this] { End(status.Value()); }).AddTo(Disposable);

    // A running quiz keeps its screen while the player visits the shop.
    menuStates
        ->Where([this](const menus::MenuState& state) {
            // Both conditions are needed: the quiz menu may still be visible after NotRunning, and
            // it may be hidden while the quiz runs.
            return !state.IsVisible(MenuType::QuizMenu) && status.Value().Status == QuizFlowState::NotRunning;
        })
        .Subscribe([this] { screen->ReleaseScene(); })
        .AddTo(Disposable);
}

void QuizFlowController::Start(QuizFlowStatus flow) {
    // The screen comes first because Starting is what makes the route display the quiz menu.
    if (screen->LoadScene()) {
        Publish(flow, QuizFlowState::Starting);
        Publish(flow, QuizFlowState::Running);
    } else {
        End(flow);
        // The end-of-level menu asks only once to be left.
        hideRequests->WantToHide({*flow.PostQuizMenu, flow.NextLevel});
    }
}

void QuizFlowController::End(QuizFlowStatus flow) {
    Publish(std::move(flow), QuizFlowState::Ending);
    // The default status drops the index and the way out, so whoever needs them must take them by
    // Ending.
    Publish({}, QuizFlowState::NotRunning);
}

void QuizFlowController::Publish(QuizFlowStatus flow, QuizFlowState state) {
    flow.Status = state;
    status.SetAndForceNotify(std::move(flow));
}

void QuizPaidController::TryToPay(int quizIndex, QuizPaidReason reason) {
    using economy::CurrencyType;
    // Any other reason throws before anything is emitted or spent.
    if (reason != QuizPaidReason::UnlockQuiz) throw std::out_of_range("reason");
    // The balance is read before the transaction below can lower it. With a price of 100 and
    // exactly 100 coins the check passes here, but after the payment it would see 0.
    if (balances->Balance(CurrencyType::Coins) >= PayQuizAmount::UnlockQuiz) Emit(QuizPaid{reason, quizIndex});
    transactions->TryTransaction(CurrencyType::Coins, economy::CurrencyUpdateReason::SpendForUnlockQuiz,
                                 -PayQuizAmount::UnlockQuiz);
}

}  // namespace tessary::meta
