#include <limits>

#include "gameplay/riddle/internal/riddle_gameplay_controller.h"

namespace tessary::gameplay {

using namespace gameplay_model;

void RiddleGameplayController::WireKeys() {
    const auto canPlay = [this] { return IsCurrentGameplayAndRunning() && activity->IsGameInteractable(); };
    keyboard->OnLetterPressed().Where(canPlay).Subscribe([this](char16_t letter) { Type(letter); }).AddTo(Disposable);
    keyboard->DeselectLastButton()
        .OnClickStartedAsObservable()
        .Where(canPlay)
        .Subscribe([this] { Erase(); })
        .AddTo(Disposable);
    keyboard->ValidateButton().OnClickAsObservable().Where(canPlay).Subscribe([this] { Submit(); }).AddTo(Disposable);
    keyboard->SkipButton()
        .OnClickStartedAsObservable()
        .Where(canPlay)
        .Subscribe([this] { Skip(ResetToken()).Forget(); })
        .AddTo(Disposable);
}

void RiddleGameplayController::Type(char16_t letter) {
    if (puzzle.IsSelectionFull()) return;
    puzzle.Select(letter);
    board->Line(PlayedLines()).Write(puzzle.GetCurrentSelection());
    RefreshButtons();
}

void RiddleGameplayController::Erase() {
    if (puzzle.GetCurrentSelection().empty()) return;
    puzzle.DeselectLast();
    audio->PlayAudioSource(InGameAudioEnum::RiddleEraseSelectionSound);
    board->Line(PlayedLines()).Write(puzzle.GetCurrentSelection());
    RefreshButtons();
}

bool RiddleGameplayController::IsTypedLineAWord() const {
    return puzzle.IsSelectionFull() &&
           dictionary->HasWordWithCurrentLocale(puzzle.GetCurrentSelection(), 1, std::numeric_limits<int>::max());
}

void RiddleGameplayController::RefreshButtons() {
    const bool isWord = IsTypedLineAWord();
    keyboard->SetClickable(!puzzle.GetCurrentSelection().empty(), isWord);

    const bool isNonsense = puzzle.IsSelectionFull() && !isWord;
    board->SetNotAWord(isNonsense);
    if (isNonsense) {
        audio->PlayAudioSource(InGameAudioEnum::RiddleWrongWordSound);
        board->Line(PlayedLines()).Shake();
    }
}

void RiddleGameplayController::Submit() {
    if (!IsTypedLineAWord()) return;
    const int line = PlayedLines();
    const Score score = puzzle.SubmitSelection();
    const bool solved = puzzle.IsSolved();
    keyboard->ShowStates(puzzle.GetKeyboardLetters());
    RefreshButtons();

    BusyWhile(solved ? ShowSolution(line, score, ResetToken()) : ShowMiss(line, score, ResetToken())).Forget();
    if (solved || IsOutOfLines()) EndGameplay();
    WantToSave();
    tags->TagUserPlay(solved ? ingame::MoveStatusType::ValidPlay : ingame::MoveStatusType::WrongWord,
                      puzzle.GetHistory().back());
}

Task<> RiddleGameplayController::ShowMiss(int line, Score score, CancellationToken token) {
    const RiddleWordExposer& missed = board->Line(line);
    co_await missed.ScoreAnimation(score, 0.1).Await(token);
    if (IsOutOfLines()) co_return co_await ShowGameOver(token);

    missed.SetMissed();
    co_await board->MoveMarker(line + 1).Await(token);
    co_await tutorials.ExplainColours(missed.Tiles(), std::move(score), token);
}

Task<> RiddleGameplayController::ShowSolution(int line, Score score, CancellationToken token) {
    const RiddleWordExposer& solved = board->Line(line);
    // Booked first: the player keeps the coins even if the app closes during the animation.
    const std::vector coins(puzzle.GetCoinAmount(line), endgame::CoinToCollect{.CoinContainer = solved.Coin(),
                                                                               .MovementDuration = 0.2,
                                                                               .MovementEasing = Ease::InSine});
    chest->CollectCoins(coins);

    co_await tessary::Delay(RiddleLetterTurnDuration, token);
    audio->PlayAudioSource(InGameAudioEnum::WordFoundSound);
    co_await Sequence().Append(solved.JumpAnimation()).Join(solved.ScoreAnimation(score, 0.05)).Await(token);
    co_await chest->GetCollectCoinsAnimation(coins).Await(token);
}

Task<> RiddleGameplayController::ShowGameOver(CancellationToken token) {
    gameOverRequests->OnNext();
    co_await popups->WaitForAnswer(menus::PopupType::RiddleGameplayOver, token);
}

bool RiddleGameplayController::Hint() {
    const bool revealed = puzzle.Hint();
    audio->PlayAudioSource(InGameAudioEnum::RevealFirstLetterBonusActivationSound);
    WantToSave();
    BusyWhile(ShowHintedLetters(ResetToken())).Forget();
    return revealed;
}

Task<> RiddleGameplayController::ShowHintedLetters(CancellationToken token) {
    const RiddleWordExposer& line = board->Line(PlayedLines());
    const std::u16string known = puzzle.GetCurrentSelection();
    line.Write({});
    board->SetNotAWord(false);
    for (int i = 0; i < std::ssize(known); ++i) {
        line.Reveal(i, {known[i], RiddleLetterState::Hinted});
        keyboard->ShowStates(puzzle.GetKeyboardLetters(), known[i]);
        co_await tessary::Delay(RiddleLetterTurnDuration, token);
    }
    RefreshButtons();
}

Task<> RiddleGameplayController::Skip(CancellationToken token) {
    skipRequests->OnNext();
    const auto answer = co_await popups->WaitForAnswer(menus::PopupType::RiddleSkipPopup, token);
    // The accept button reads "keep playing".
    if (answer != menus::PopupClosingReason::Accept) EndGameplay();
}

}  // namespace tessary::gameplay
