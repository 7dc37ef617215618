#include "gameplay/riddle/internal/riddle_gameplay_controller.h"

#include "platform/finally.h"
#include "platform/text/strings.h"

namespace tessary::gameplay {

using namespace gameplay_model;

void RiddleGameplayController::InitializeController() {
    GameplayControllerBase::InitializeController();
    WireKeys();
    Reset();
}

void RiddleGameplayController::Setup(const RiddleSetupInfo& setupInfo) {
    {
        const MonitoringMoment moment(*monitoring, "GamePlay_Setup_Riddle");
        bonusWordBar->Setup();
        puzzle = RiddlePuzzle(setupInfo);
        gameOverPopup->SetChoicePopupTexts(ToUtf8(puzzle.SolutionWord()));
        StartGameplay();
    }
    // The app was closed between the last guess and the end of the level.
    if (puzzle.IsSolved() || IsOutOfLines()) EndGameplay();
    WantToSave();
}

void RiddleGameplayController::Reset() {
    const MonitoringMoment moment(*monitoring, "GamePlay_Reset_Riddle");
    GameplayControllerBase::Reset();
    tutorials.Reset();
    zone->SetActive(false);
    zone->SetAlpha(0);
    board->Reset();
}

Task<> RiddleGameplayController::BusyWhile(Task<> routine) {
    ++routines;
    const Finally release([this] { --routines; });
    co_await routine;
}

Task<> RiddleGameplayController::Open(FireFlyExposer* keysFrom, CancellationToken token) {
    const CancellationTokenSource opening = LocalLinkedSource(token);
    co_await BusyWhile(Appear(keysFrom, opening.Token()));
    if (puzzle.IsSolved()) co_return;
    if (IsOutOfLines()) {
        BusyWhile(ShowGameOver(ResetToken())).Forget();
    } else {
        tutorials.IntroduceOnce();
    }
}

Task<> RiddleGameplayController::Appear(FireFlyExposer* keysFrom, CancellationToken token) {
    zone->SetActive(true);
    board->Setup(puzzle);
    keyboard->Setup(puzzle.GetKeyboardLetters());
    footer->SetLeftBonusActive();
    footer->SetBonusWordButtonBackgroundAndInteractable(true);
    footer->SetRightBonusActive({GameplayBonusEnum::BonusHint});
    title->SetVisible(false);
    title->SetBackgroundVisible(false);

    co_await zone->FadeTo(1, 0.3).Await(token);
    co_await WhenAll(board->AppearAnimation().Await(token), keyboard->AppearAnimation(keysFrom).Await(token),
                     footer->ShowAllBonusAnimation().Await(token));
    if (IsRunning()) co_await ShowHintedLetters(token);
}

Task<> RiddleGameplayController::ClosingAnimation(CancellationToken token) {
    const CancellationTokenSource closing = LocalLinkedSource(token);
    co_await zone->FadeTo(0, 0.5).Await(closing.Token());
}

bool RiddleGameplayController::BonusButtonResponse(GameplayBonusEnum bonusType) {
    if (bonusType != GameplayBonusEnum::BonusHint) return GameplayControllerBase::BonusButtonResponse(bonusType);
    return IsRunning() && Hint();
}

}  // namespace tessary::gameplay
