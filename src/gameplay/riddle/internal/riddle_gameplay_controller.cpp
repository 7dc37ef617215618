/*
 * Runs one riddle from setup to closing, and writes its save. Setup fills the model services first
 * and then starts play; Open draws the views later from the history and the keyboard data, so a
 * resumed riddle and a new one take the same path. The opening goes through BusyWhile, whose
 * counter holds the input until the keys and tiles have appeared. Key presses and hints are
 * handled in riddle_gameplay_input.cpp, on the same services and the same counter.
 */
#include "gameplay/riddle/internal/riddle_gameplay_controller.h"

#include "platform/finally.h"
#include "platform/text/strings.h"

namespace tessary::gameplay {

using namespace gameplay_model;

void RiddleGameplayController::InitializeController() {
    GameplayControllerBase::InitializeController();
    // Wired here and not in Setup, because a second Setup would subscribe to the same buttons
    // again and each press would count twice.
    WireKeys();
    Reset();
}

void RiddleGameplayController::Setup(const RiddleSetupInfo& setupInfo) {
    {
        const MonitoringMoment moment(*monitoring, "GamePlay_Setup_Riddle");
        bonusWordBar->Setup();
        // Has to come before the popup text and the IsSolved test below, which read the solution
        // and the history that it sets.
        setupAction->Setup(setupInfo);
        gameOverPopup->SetChoicePopupTexts(ToUtf8(data->SolutionWord()));
        StartGameplay();
    }
    // The app was closed between the last guess and the end of the level.
    if (IsSolved() || IsOutOfLines()) EndGameplay();
    WantToSave();
}

void RiddleGameplayController::Reset() {
    const MonitoringMoment moment(*monitoring, "GamePlay_Reset_Riddle");
    GameplayControllerBase::Reset();
    firstOpeningTutorial->Reset();
    zone->Reset();
    notAValidWord->Reset();
    arrow->Reset();
    // A riddle comes once in fifteen levels, and its tiles and keys are quick to make again.
    wordList->Clear();
    keyboard->Clear();
}

RiddleGameplaySaveData RiddleGameplayController::WriteSave() {
    // The save wraps the same struct that Setup takes, so resuming needs no conversion. A
    // half-typed guess is not part of it.
    RiddleSetupInfo save{.SolutionWord = data->SolutionWord(),
                         .AlreadyPlayedWords = history->GetHistory(),
                         .KeyboardLetters = keyboardData->GetKeyboardLetters(),
                         .HintedLetterCount = data->HintedLetterCount()};
    // One amount for each line, played or not, so that the position in the list is the line
    // number.
    for (int line = 0; line < RiddleConfigHelper::MaxWordAttempt; ++line)
        save.LineCoinsValues.push_back(data->GetCoinAmount(line));
    return {save};
}

Task<> RiddleGameplayController::BusyWhile(Task<> routine) {
    ++routines;
    const Finally release([this] { --routines; });
    co_await routine;
}

Task<> RiddleGameplayController::Open(bool shouldUseFireflyForKeyboard, CancellationToken token) {
    const CancellationTokenSource opening = LocalLinkedSource(token);
    co_await BusyWhile(Appear(shouldUseFireflyForKeyboard, opening.Token()));
    // A resumed riddle may be over already. A solved one needs nothing more, while a lost one
    // shows its popup again.
    if (IsSolved()) co_return;
    if (IsOutOfLines()) {
        // Detached, and on the reset token instead of the opening one, so the opening can finish
        // while the popup still waits for its answer.
        BusyWhile(ShowGameOver(ResetToken())).Forget();
    } else if (!firstOpeningTutorial->TutorialAlreadySown()) {
        firstOpeningTutorial->ShowTutorial();
    }
}

void RiddleGameplayController::SetupViews() {
    const std::u16string& solution = data->SolutionWord();
    const int length = static_cast<int>(solution.size());
    zone->SetActive(true);
    wordList->SetWordLength(length);
    for (int line = 0; line < RiddleConfigHelper::MaxWordAttempt; ++line) {
        Score score;
        if (line < PlayedLines())
            score = RiddleSelectionHelper::GetLettersStateOnSubmission(history->GetHistory()[line], solution);
        Line(line).Setup(length, data->GetCoinAmount(line), score);
    }
    keyboard->Setup(keyboardData->GetKeyboardLetters());
    // With every line used, PlayedLines() is one past the last index, so the arrow is kept on the
    // last line.
    arrow->SnapToTarget(std::min(PlayedLines(), RiddleConfigHelper::MaxWordAttempt - 1));
}

Task<> RiddleGameplayController::Appear(bool shouldUseFireflyForKeyboard, CancellationToken token) {
    SetupViews();
    footer->SetLeftBonusActive();
    footer->SetBonusWordButtonBackgroundAndInteractable(true);
    footer->SetRightBonusActive({GameplayBonusEnum::BonusHint});
    title->SetVisible(false);
    title->SetBackgroundVisible(false);

    co_await zone->FadeTo(1, 0.3).Await(token);
    const Tween keys = shouldUseFireflyForKeyboard ? keyboard->FireFlyAppearAnimation() : keyboard->AppearAnimation();
    co_await WhenAll(wordList->AppearAnimation().Await(token), keys.Await(token), arrow->Appear().Await(token),
                     footer->ShowAllBonusAnimation().Await(token));
    // A finished riddle has no line being typed, and ShowHintedLetters would ask for the line
    // after the last one.
    if (IsRunning()) co_await ShowHintedLetters(token);
}

Task<> RiddleGameplayController::ClosingAnimation(CancellationToken token) {
    const CancellationTokenSource closing = LocalLinkedSource(token);
    co_await Sequence().Append(arrow->DesAppear()).Join(zone->FadeTo(0, 0.5)).Await(closing.Token());
}

bool RiddleGameplayController::BonusButtonResponse(GameplayBonusEnum bonusType) {
    if (bonusType != GameplayBonusEnum::BonusHint) return GameplayControllerBase::BonusButtonResponse(bonusType);
    return IsRunning() && Hint();
}

}  // namespace tessary::gameplay
