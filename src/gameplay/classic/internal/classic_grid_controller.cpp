/*
 * Runs a level of the main grid on top of the shared grid controller, adding coin, moon and hidden
 * words and the tutorials around them. Setup fills the grid from the save or the level, then the
 * word list, then the marks on its letters, and only then starts play. A traced word enters
 * through SubmitSelection, which takes a separate path while the first-level tutorial has a word
 * up. The letter statuses in the word list double as the record of moons still to collect, which
 * WriteSave reads back.
 */
#include "gameplay/classic/internal/classic_grid_controller.h"

#include <algorithm>

#include "gameplay-model/grid/grid_selection_helper.h"

namespace tessary::gameplay {

using namespace gameplay_model;
using GridSelectionHelper::GetWord;

void WordSearchClassicGridGameplayController::Setup(const GridSetupInfo& /*setupInfo*/) {
    const MonitoringMoment moment(*monitoring, "GamePlay_Setup_Classic");
    const Optional<SaveData> save = saveReader->ReadSave();
    if (save) {
        SetupLoadGridData(save->gridSaveData);
    } else {
        SetupNewGridData(Level().LevelConfigData().HiddenWords(), Level().LevelConfigData().GoldenWords());
    }

    // Needed before the list is built, because moon words are among those it lists as split. A
    // word that is both golden and hidden is passed twice.
    const WordList moonWords = ChooseMoonWords(save);
    WordList splitWords = moonWords;
    std::ranges::copy(golden->WordWithCoins(), std::back_inserter(splitWords));
    std::ranges::copy(hidden->HiddenWords(), std::back_inserter(splitWords));
    wordList->Setup(words->Words(), splitWords);

    // The marks go on entries looked up in the word list, so the list has to be set up first.
    moons->Mark(moonWords);
    for (const std::u16string& word : golden->WordWithCoins())
        MarkLetters(GetWordFoundCompleteController(word), WordLetterStatus::Coin);
    for (const std::u16string& word : hidden->HiddenWords()) {
        // A coin or a moon on a letter says more than its mask.
        const bool marked = std::ranges::count(moonWords, word) + std::ranges::count(golden->WordWithCoins(), word) > 0;
        if (!marked) MaskLetters(GetWordFoundCompleteController(word));
    }
    // Comes after the masking, which sets every letter of a word to Hidden and would wipe out the
    // hinted ones.
    hiddenWords->RestoreRevealedLetters(ResetToken());
    StartGameplay();
}

// The mission check comes first, so moons in a save are dropped once the mission no longer runs.
// On a new level hidden words are taken out: of A, B and C with B hidden, the draw is between A
// and C.
WordList WordSearchClassicGridGameplayController::ChooseMoonWords(const Optional<SaveData>& save) const {
    if (!IsCrescentMoonsEnabled()) return {};
    if (save) return save->moonWords;
    WordList plainWords = words->Words();
    for (const std::u16string& word : hidden->HiddenWords()) std::erase(plainWords, word);
    return moons->Choose(std::move(plainWords));
}

void WordSearchClassicGridGameplayController::Reset() {
    const MonitoringMoment moment(*monitoring, "GamePlay_Reset_Classic");
    WordSearchGridGameplayControllerBase::Reset();
    gameplayTutorial->HideTutorial();
    splitMysteryTutorial->Reset();
}

WordSearchClassicGridGameplaySaveData WordSearchClassicGridGameplayController::WriteSave() {
    // MoonWords lists only words that still carry a moon, so one already collected does not get
    // its moons back on restore.
    return {grid->WriteSave(), moons->MoonWords(), golden->WordWithCoins(), hidden->HiddenWords()};
}

bool WordSearchClassicGridGameplayController::ValidateSave(const SaveData& data) {
    const MonitoringMoment moment(*monitoring, "GamePlay_ValidateSave_Classic");
    return grid->ValidateSave(data.gridSaveData);
}

Task<> WordSearchClassicGridGameplayController::OpeningAnimation(CancellationToken token) {
    using enum GameplayBonusEnum;
    const CancellationTokenSource opening = LocalLinkedSource(token);
    // Level 1 is played without the bonus word button and the right-hand bonuses.
    const bool hasBonuses = Level().LevelIndex() != 1;
    const Task<> bonusBar = bonusWordBar->Setup().Await(opening.Token());
    footer->SetLeftBonusActive();
    footer->SetBonusWordButtonBackgroundAndInteractable(hasBonuses);
    if (hasBonuses) footer->SetRightBonusActive({BonusHint, BonusRevealWord, BonusTripleHint});
    if (chestTutorials->ShouldShowEnterLevelTutorial()) chestTutorials->ShowTutorial();

    co_await WhenAll(OpenGrid(opening.Token()), bonusBar);

    ShowGameplayTutorialIfDue();
    if (!splitMysteryTutorial->TutorialAlreadySown() && AreHiddenWordsAvailable()) splitMysteryTutorial->ShowTutorial();
}

Task<> WordSearchClassicGridGameplayController::ValidWord(Selection selection, bool withBump, CancellationToken token) {
    const std::u16string word = GetWord(selection);
    const WordFoundCompleteController& entry = GetWordFoundCompleteController(word);
    // Before the first wait, so that the save of this frame has them.
    const LettersToRevealForHiddenWords revealed = hiddenWords->RevealLettersOf(word);
    moons->CollectCrescentMoons(entry);

    if (std::ranges::count(golden->WordWithCoins(), word) > 0) {
        co_await GoldenWord(selection, withBump, token);
    } else {
        co_await CelebrateWord(selection, withBump, token);
    }
    co_await WhenAll(entry.FoundEnd().Await(token),
                     hiddenWords->RevealLettersForHiddenWordsAnimation(word, revealed, token));
}

// The coins are the letters with status Coin, which after MarkLetters is all but the first: a
// 5-letter word pays 4. They are handed to the chest before any wait, while their flight is shown
// after the celebration. The limit tutorials are asked about last, when that flight is over.
Task<> WordSearchClassicGridGameplayController::GoldenWord(Selection selection, bool withBump,
                                                           CancellationToken token) {
    std::vector<endgame::CoinToCollect> coins;
    for (const auto* letter : GetWordFoundCompleteController(GetWord(selection)).LettersWith(WordLetterStatus::Coin))
        coins.push_back({.CoinContainer = letter->Mark, .MovementEasing = Ease::InSine});
    treasureChest->CollectCoins(coins);

    if (chestTutorials->ShouldShowTutorialBeforeCollect()) co_await ShowChestTutorial(token);
    co_await CelebrateWord(selection, withBump, token);
    co_await treasureChest->GetCollectCoinsAnimation(coins).Await(token);
    if (chestTutorials->ShouldShowMinLimitTutorial() || chestTutorials->ShouldShowChestMaxLimitTutorial())
        co_await ShowChestTutorial(token);
}

Task<> WordSearchClassicGridGameplayController::ShowChestTutorial(CancellationToken token) {
    // Set up before the tutorial is shown, so that a tooltip closed at once is still noticed.
    const Task<> closed = chestTutorials->TooltipClosed().FirstAsync(token);
    chestTutorials->ShowTutorial();
    return closed;
}

Task<> WordSearchClassicGridGameplayController::BonusWord(Selection selection, CancellationToken token) {
    co_await WordSearchGridGameplayControllerBase::BonusWord(selection, token);
    if (bonusWordsTutorial->ShouldShowTutorial()) bonusWordsTutorial->ShowTutorial();
}

void WordSearchClassicGridGameplayController::ShowGameplayTutorialIfDue() {
    if (!gameplayTutorial->ShouldShowTutorial()) return;
    ShowGameplayTutorial();
}

void WordSearchClassicGridGameplayController::ShowGameplayTutorial() {
    // The found count doubles as the lesson number. This call stores the word that HighlightWord
    // reads, so it has to come first.
    gameplayTutorial->ShowTutorialSection(gameplayTutorial->NextWord(), grid->FoundWordCount());
    tracer->Cancel();
    gameplayTutorial->HighlightWord();
}

Task<> WordSearchClassicGridGameplayController::SubmitSelection(Selection selection, CancellationToken token) {
    if (gameplayTutorial->IsInProgress()) return SubmitSelectionGameplayTutorial(std::move(selection), token);
    return WordSearchGridGameplayControllerBase::SubmitSelection(std::move(selection), token);
}

Task<> WordSearchClassicGridGameplayController::SubmitSelectionGameplayTutorial(Selection selection,
                                                                                CancellationToken token) {
    // Has to be asked before HideTutorial, which clears the word compared with. A wrong word
    // leaves the lesson up for another try.
    if (!gameplayTutorial->IsTutorialWord(selection)) {
        TrackWordPlayed(selection, WordType::WrongWord);
        DefaultWrongWordAnimation(selection);
        co_return;
    }
    // HideTutorial ends IsInProgress at once, so this count is what keeps UpdateInteractableInfo
    // false during the celebration.
    const InProgress celebrating(validPlayGameplayTutorial);
    TrackWordPlayed(selection, WordType::ValidWord);
    gameplayTutorial->HideTutorial();
    co_await PlayValidWord(selection, false, token);
    // The next lesson depends on the found count and the remaining words, so it is chosen after
    // the word has been played.
    ShowGameplayTutorialIfDue();
}

bool WordSearchClassicGridGameplayController::IsLetterSelectable(const GridLetterExposer& tile) const {
    // During a lesson only the cells of the taught word can be picked.
    return tile.IsInteractable() && (!gameplayTutorial->IsInProgress() || gameplayTutorial->IsLetterInWord(tile));
}

bool WordSearchClassicGridGameplayController::UpdateInteractableInfo() const {
    return WordSearchGridGameplayControllerBase::UpdateInteractableInfo() && validPlayGameplayTutorial == 0 &&
           !bonusWordsTutorial->IsShowingTutorial() && !chestTutorials->IsShowingTutorial() &&
           !splitMysteryTutorial->IsShowingTutorial();
}

bool WordSearchClassicGridGameplayController::UpdateIdleInfo() const {
    return WordSearchGridGameplayControllerBase::UpdateIdleInfo() && !gameplayTutorial->IsInProgress();
}

// Cells with a negative id are dropped first, then those of each playable word. A cell shared by
// crossing words is simply not found the second time: words of 5 and 4 letters that cross once
// take 8 cells, which leaves 28 of 36. Erasing keeps the grid order.
std::vector<Node> WordSearchClassicGridGameplayController::GridExtraLetterTransform() const {
    Selection spare = letters->GetAllLetters();
    std::erase_if(spare, [](const GridLetterData& cell) { return cell.id < 0; });
    for (const Selection& word : playable->PlayableWords()) {
        for (const GridLetterData& cell : word) std::erase(spare, cell);
    }
    return tiles->GetLetterNodes(spare);
}

}  // namespace tessary::gameplay
