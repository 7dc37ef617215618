/*
 * Carries a grid level from setup to closing. A new or saved level becomes a GridSetupInfo,
 * SetupGrid turns that into the model and the tiles, and OpenGrid then animates them in. While the
 * game runs, each update feeds the tracer, and a finished trace goes to SubmitSelection; automatic
 * play reaches the same method by its own loop. ClosingAnimation takes the view away, and Reset
 * clears model and views for the next level.
 */
#include "gameplay/grid/internal/grid_controller.h"

#include <algorithm>

namespace tessary::gameplay {

using namespace gameplay_model;

namespace {

/// The level's grid, with nothing found or hinted.
GridSetupInfo FreshGrid(const levels::LevelConfigData& level) {
    // Words get just their text, start and orientation here. The other fields keep their defaults
    // until one of the two setup methods fills them in.
    GridSetupInfo setup{.Chars = level.Letters()};
    for (const levels::LevelWord& word : level.Words)
        setup.Words.push_back({word.Word, word.StartPosition, word.WordOrientation});
    return setup;
}

}  // namespace

void WordSearchGridGameplayControllerBase::InitializeController() {
    GameplayControllerBase::InitializeController();
    EveryUpdate()
        .Where([this] { return IsCurrentGameplayAndRunning(); })
        .Subscribe([this] {
            if (gameActivity->IsGameInteractable()) {
                ReadInput();
            } else if (tracer->IsDragging()) {
                // Whatever took the screen also takes the finger's release: drop the trace rather than leave
                // it frozen underneath.
                tracer->Cancel();
            }
        })
        .AddTo(Disposable);
    autoplayProperty->Where([this] { return IsCurrentGameplayAndRunning(); })
        .Subscribe([this](const debug::AutomaticPlayConfig& config) {
            // The token is renewed before Enabled is looked at, so a config that switches
            // automatic play off also ends the run in progress.
            const CancellationToken token = autoplay.Renew(ResetToken());
            tracer->Cancel();
            if (config.Enabled) AutomaticPlay(config, token).Forget();
        })
        .AddTo(Disposable);
}

void WordSearchGridGameplayControllerBase::ReadInput() {
    // An empty result means no trace was finished in this update, so there is nothing to submit.
    Selection traced = tracer->Step([this](const GridLetterExposer& tile) { return IsLetterSelectable(tile); });
    if (!traced.empty()) SubmitSelection(std::move(traced), ResetToken()).Forget();
}

// The config is taken by value because the routine outlives the callback that received it by
// reference.
Task<> WordSearchGridGameplayControllerBase::AutomaticPlay(debug::AutomaticPlayConfig config, CancellationToken token) {
    co_await tessary::Delay(config.StartDelayInSeconds, token);
    // The loop moves on because SubmitSelection takes the word off the remaining list before it
    // plays the feedback.
    while (!remaining->RemainingWords().empty()) {
        const Selection cells = revealAction->Reveal();
        co_await tracer->AutoSelectTask(cells, config.DelayBetweenLettersInSeconds, token);
        // Switching the automatic play off must not cut a word's feedback short.
        co_await SubmitSelection(cells, ResetToken()).WithCancellation(token);
        co_await tessary::Delay(config.DelayBetweenWordsInSeconds, token);
    }
}

void WordSearchGridGameplayControllerBase::SetupNewGridData(const WordList& hiddenWords, const WordList& goldenWords) {
    GridSetupInfo setup = FreshGrid(Level().LevelConfigData());
    // Flags are matched by text: a word may be both hidden and golden, and a listed word that the
    // level lacks has no effect.
    for (GridSetupWordInfo& word : setup.Words) {
        word.Hidden = std::ranges::count(hiddenWords, word.Word) > 0;
        word.WithCoins = std::ranges::count(goldenWords, word.Word) > 0;
    }
    SetupGrid(setup);
}

void WordSearchGridGameplayControllerBase::SetupLoadGridData(const GridSaveData& saveData) {
    GridSetupInfo setup = FreshGrid(Level().LevelConfigData());
    for (GridSetupWordInfo& word : setup.Words) {
        const auto saved = std::ranges::find(saveData.GridWords, word.Word, &GridWordSaveData::Word);
        // Each word of the level must be in the save. The throw comes before SetupGrid, so neither
        // the model nor the views have been touched by then.
        if (saved == saveData.GridWords.end()) throw std::invalid_argument("The save lacks " + ToUtf8(word.Word));
        word.Found = saved->Found;
        word.Hinted = saved->Hinted;
        word.HintedLetterIndexes = saved->HintedCharIndexes;
        word.Hidden = saved->Hidden;
        word.WithCoins = saved->WithCoins;
        word.ColorIndex = saved->ColorIndex;
    }
    SetupGrid(setup);
}

void WordSearchGridGameplayControllerBase::SetupGrid(const GridSetupInfo& setupInfo) {
    int goldenLetters = 0;
    for (const GridSetupWordInfo& word : setupInfo.Words) {
        // The treasure is counted in letters, not words: golden words of 5 and 4 letters give 9.
        if (word.WithCoins) goldenLetters += static_cast<int>(word.Word.size());
    }
    treasureChest->SetLevelTreasureAmount(goldenLetters);

    const GridDescription description = setupAction->Setup(setupInfo);
    gridExposer->SetGridSize(description.dimensions);
    for (const GridLetterData& cell : description.letters) {
        // Cells with a negative id stay without a tile, so code that looks tiles up by id has to
        // expect a gap.
        if (cell.id >= 0) tiles->Fetch(cell.id).Setup(cell.id, grid->GetScreenPos(cell.Pos), cell.Char);
    }
    wordList->SetBackGroundColor(true);
}

Task<> WordSearchGridGameplayControllerBase::OpenGrid(CancellationToken token) {
    // A save may have no word left. The gameplay is then ended right away, and the entrance still
    // plays.
    HandleEndGame();
    co_await WhenAll(choreography->BackgroundFadeAnimation(true).Await(token),
                     wordList->PlaceWordFoundLettersAnimation(remaining->RemainingWords()).Await(token),
                     choreography->PlaceGridLettersAnimation().Await(token),
                     footer->ShowAllBonusAnimation().Await(token));
    // Lines and hints recolour the tiles, so they wait until the letters have finished fading in.
    co_await WhenAll(choreography->RestoreLinesAtLoading().Await(token), RestoreHintedWordsAtLoading(token));
}

void WordSearchGridGameplayControllerBase::HandleEndGame() {
    if (remaining->RemainingWords().empty()) EndGameplay();
}

Task<> WordSearchGridGameplayControllerBase::ClosingAnimation(CancellationToken token) {
    const CancellationTokenSource closing = LocalLinkedSource(token);
    tracer->Cancel();
    // The lines shrink back first, while the letters they cross are still visible; after that,
    // letters, words card and background go together.
    co_await choreography->RemoveLinesAtEndGame().Await(closing.Token());
    co_await WhenAll(choreography->FadeOutLettersAtEndGame().Await(closing.Token()),
                     StopGameplayAnimation(closing.Token()));
}

Task<> WordSearchGridGameplayControllerBase::StopGameplayAnimation(CancellationToken token) {
    co_await wordList->SetEndPersistantInGameItemsVisibility(false).Await(token);
    co_await choreography->BackgroundFadeAnimation(false).Await(token);
}

bool WordSearchGridGameplayControllerBase::UpdateInteractableInfo() const {
    // Feedback for an ordinary word leaves the grid open to the next trace. A hint in flight, a
    // reveal being traced or the feedback of the last word closes it.
    return bonusInProgress == 0 && !IsBusyForLastValidPlay();
}

bool WordSearchGridGameplayControllerBase::UpdateIdleInfo() const {
    // A trace that is still held counts as activity. Hints and reveals are not looked at here,
    // though a reveal may have a selection in the tracer.
    return validWordInProgress == 0 && bonusWordInProgress == 0 && !tracer->HasSelection();
}

// The progress counters are not set to zero here, because each InProgress guard takes its own
// count back when its routine ends. Clearing them as well would push them below zero.
void WordSearchGridGameplayControllerBase::Reset() {
    // First, so that no routine of the old level is left to touch a view that is back in its pool.
    GameplayControllerBase::Reset();
    tracer->Cancel();
    resetAction->Reset();
    wordList->Clear();
    gridExposer->Reset();
    tiles->Reset();
    lines->Reset();
}

}  // namespace tessary::gameplay
