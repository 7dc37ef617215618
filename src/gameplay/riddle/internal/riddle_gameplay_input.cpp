/*
 * Turns presses, guesses, hints and skips into changes of the model and then into animations.
 * Letters build up in the selection; SubmitSelection moves them to the history, updates the key
 * states and starts the animation of a miss or of the solution. The model is changed before the
 * animation begins, so a save holds the finished guess however much of it has been shown. Since
 * the current line is the number of guesses played, it moves on as soon as the history grows.
 */
#include <limits>

#include "gameplay/riddle/internal/riddle_gameplay_controller.h"

namespace tessary::gameplay {

using namespace gameplay_model;

void RiddleGameplayController::WireKeys() {
    // Evaluated at each press and not once at wiring, because both answers change during play.
    const auto canPlay = [this] { return IsCurrentGameplayAndRunning() && activity->IsGameInteractable(); };
    keyboard->OnLetterPressed()
        .Where(canPlay)
        .Subscribe([this](const RiddleKeyboardLetterPressed& key) { Type(key.Letter); })
        .AddTo(Disposable);
    keyboard->DeselectLastButton()
        .Button()
        .OnClickStartedAsObservable()
        .Where(canPlay)
        .Subscribe([this] { Erase(); })
        .AddTo(Disposable);
    keyboard->ValidateButton()
        .Button()
        .OnClickAsObservable()
        .Where(canPlay)
        .Subscribe([this] { SubmitSelection(); })
        .AddTo(Disposable);
    keyboard->SkipButton()
        .OnClickStartedAsObservable()
        .Where(canPlay)
        .Subscribe([this] { Skip(ResetToken()).Forget(); })
        .AddTo(Disposable);
}

void RiddleGameplayController::Type(char16_t letter) {
    // Without this the selection would outgrow its tiles. For a solution of five letters, a sixth
    // would also make IsLineFull false again, as it compares for equal length.
    if (IsLineFull()) return;
    selectAction->Select(letter);
    Line(PlayedLines()).Write(Typed());
    RefreshButtons();
}

void RiddleGameplayController::Erase() {
    if (Typed().empty()) return;
    deselectLastAction->DeselectLast();
    audio->PlayAudioSource(InGameAudioEnum::RiddleEraseSelectionSound);
    Line(PlayedLines()).Write(Typed());
    RefreshButtons();
}

bool RiddleGameplayController::IsTypedLineAWord() const {
    // The length is tested first, so the dictionary is asked only about full lines.
    return IsLineFull() && dictionary->HasWordWithCurrentLocale(Typed(), 1, std::numeric_limits<int>::max());
}

void RiddleGameplayController::RefreshButtons() {
    const bool isWord = IsTypedLineAWord();
    keyboard->DeselectLastButton().SetClickable(!Typed().empty());
    keyboard->ValidateButton().SetClickable(isWord);
    // An unfinished line is not an error: with four of five letters typed the message is just
    // hidden. Only a full line that is no word goes on to the sound, the message and the shake.
    if (isWord || !IsLineFull()) return notAValidWord->HideNotValidWord();

    audio->PlayAudioSource(InGameAudioEnum::RiddleWrongWordSound);
    notAValidWord->ShowNotValidWord();
    Line(PlayedLines()).JoinShakeAnimation();
}

void RiddleGameplayController::RefreshKeys(std::u16string_view letters) const {
    // Walks over the keys of the model and not over the letters, so a letter that occurs twice in
    // a guess turns its key once.
    for (const auto& [letter, state] : keyboardData->GetKeyboardLetters()) {
        if (letters.contains(letter)) keyboard->GetLetterExposer(letter).ChangeVisualState(state);
    }
}

void RiddleGameplayController::SubmitSelection() {
    // Tested again here, so that the history takes in real words only, whatever state the button
    // is in.
    if (!IsTypedLineAWord()) return;
    // Read before the guess enters the history. For the third guess this is 2; afterwards
    // PlayedLines() gives 3, the next line.
    const int line = PlayedLines();
    // A copy, because the selection is cleared below while the guess is still needed for the keys
    // and the tag.
    const RiddleSelection guess = Typed();
    const Score score = RiddleSelectionHelper::GetLettersStateOnSubmission(guess, data->SolutionWord());
    addToHistoryAction->AddSelectionToHistory(guess);
    clearSelectionAction->ClearSelection();
    updateKeyboardAction->UpdateKeyBoardLetterState(score);
    // Valid only now that the guess is the last entry of the history.
    const bool solved = IsSolved();
    RefreshKeys(guess);
    RefreshButtons();

    // Started ahead of EndGameplay, so that the counter is already raised and the completion of
    // the level waits for the animation.
    BusyWhile(solved ? ShowSolution(line, score, ResetToken()) : ShowMiss(line, score, ResetToken())).Forget();
    if (solved || IsOutOfLines()) EndGameplay();
    WantToSave();
    tags->TagUserPlay(solved ? ingame::MoveStatusType::ValidPlay : ingame::MoveStatusType::WrongWord, guess);
}

Task<> RiddleGameplayController::ShowMiss(int line, Score score, CancellationToken token) {
    const RiddleWordExposer& missed = Line(line);
    co_await missed.ScoreAnimation(score, 0.1).Await(token);
    // After the last miss there is no line + 1 for the arrow to move to, so the popup takes the
    // place of the move and the tooltips.
    if (IsOutOfLines()) co_return co_await ShowGameOver(token);

    missed.CoinArea().SetBackgroundActive(false);
    co_await arrow->MoveToTarget(line + 1).Await(token);
    if (colourTutorial->ShouldShowTutorial())
        co_await colourTutorial->ShowTutorial(missed.ActiveLetters(), score, token);
}

Task<> RiddleGameplayController::ShowSolution(int line, Score score, CancellationToken token) {
    const RiddleWordExposer& solved = Line(line);
    // Booked first: the player keeps the coins even if the app closes during the animation.
    const std::vector coins(
        data->GetCoinAmount(line),
        endgame::CoinToCollect{
            .CoinContainer = solved.CoinArea().CoinObject, .MovementDuration = 0.2, .MovementEasing = Ease::InSine});
    // The list has one equal entry per coin, so an amount of 3 books three coins. The same list
    // later drives their flight.
    chest->CollectCoins(coins);

    co_await tessary::Delay(RiddleLetterExposer::TurnDuration, token);
    audio->PlayAudioSource(InGameAudioEnum::WordFoundSound);
    co_await Sequence().Append(solved.JumpAnimation()).Join(solved.ScoreAnimation(score, 0.05)).Await(token);
    co_await chest->GetCollectCoinsAnimation(coins).Await(token);
}

Task<> RiddleGameplayController::ShowGameOver(CancellationToken token) {
    gameOverRequests->OnNext();
    // Only the closing of the popup matters here; the answer itself is not used.
    co_await popups->WaitForAnswer(menus::PopupType::RiddleGameplayOver, token);
}

bool RiddleGameplayController::Hint() {
    const bool revealed = hintAction->Hint();
    audio->PlayAudioSource(InGameAudioEnum::RevealFirstLetterBonusActivationSound);
    // Saved before the letters are shown, so closing the app during the animation does not lose
    // the hint.
    WantToSave();
    BusyWhile(ShowHintedLetters(ResetToken())).Forget();
    return revealed;
}

Task<> RiddleGameplayController::ShowHintedLetters(CancellationToken token) {
    const RiddleWordExposer& line = Line(PlayedLines());
    // A copy, since the loop suspends between letters and must not depend on the live selection.
    const std::u16string known = Typed();
    line.Write({});
    notAValidWord->HideNotValidWord();
    // The line was emptied above and is filled again one tile per turn, so two known letters take
    // two turns of 0.45 before the buttons are refreshed. With none known the loop is skipped.
    for (int i = 0; i < std::ssize(known); ++i) {
        line.ActiveLetters().at(i)->SetLetter(known[i]);
        line.ActiveLetters()[i]->ChangeVisualState(RiddleLetterState::Hinted);
        RefreshKeys(known.substr(i, 1));
        co_await tessary::Delay(RiddleLetterExposer::TurnDuration, token);
    }
    RefreshButtons();
}

Task<> RiddleGameplayController::Skip(CancellationToken token) {
    if (co_await skipPopup->SkipPopup(token)) EndGameplay();
}

}  // namespace tessary::gameplay
