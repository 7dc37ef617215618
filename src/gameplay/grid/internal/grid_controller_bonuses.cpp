/*
 * Carries out the reveal and hint bonuses and puts saved hints back on the screen. A reveal traces
 * a word's cells by itself and submits them as if the player had done it. A hint changes the model
 * first, word by word, and shows its mark when the flight from the button has ended. Both hold
 * bonusInProgress while they run, which keeps the grid from taking input.
 */
#include <algorithm>

#include "gameplay-model/grid/grid_selection_helper.h"
#include "gameplay/grid/internal/grid_controller.h"

namespace tessary::gameplay {

using namespace gameplay_model;

constexpr double AutoPlayAnimationLettersInterval = 0.06;
// With four saved hints the marks appear at 0, 0.03, 0.06 and 0.09 seconds.
constexpr double RestoredHintInterval = 0.03;

bool WordSearchGridGameplayControllerBase::BonusButtonResponse(GameplayBonusEnum bonusType) {
    switch (bonusType) {
        case GameplayBonusEnum::BonusRevealWord: return Reveal();
        case GameplayBonusEnum::BonusHint: return UseHint();
        case GameplayBonusEnum::BonusTripleHint: return UseTripleHint();
        default: return GameplayControllerBase::BonusButtonResponse(bonusType);
    }
}

bool WordSearchGridGameplayControllerBase::Reveal() {
    const Selection cells = revealAction->Reveal();
    // Nothing has been played or started at this point, so a refused reveal leaves no trace on the
    // screen.
    if (cells.empty() || !std::ranges::all_of(tiles->GetLetterExposers(cells), &GridLetterExposer::IsInteractable))
        return false;
    audio->PlayAudioSource(InGameAudioEnum::RevealWordBonusActivationSound);
    RevealRoutine(cells, ResetToken()).Forget();
    return true;
}

Task<> WordSearchGridGameplayControllerBase::RevealRoutine(Selection cells, CancellationToken token) {
    {
        // The guard ends with this block, before the word is submitted. Otherwise the grid would
        // stay closed during the word's feedback as well.
        const InProgress tracing(bonusInProgress);
        co_await tracer->AutoSelectTask(cells, AutoPlayAnimationLettersInterval, token);
    }
    co_await SubmitSelection(cells, token);
}

bool WordSearchGridGameplayControllerBase::UseHints(int count, const Node& button) {
    // Words with a pending hint can't be hinted again. With 5 words remaining and 3 of them
    // hinted, 5 - 3 = 2 is enough for a single hint but not for a triple one.
    if (std::ssize(remaining->RemainingWords()) - std::ssize(grid->PendingHints()) < count) return false;
    WordList hinted;
    while (std::ssize(hinted) < count) hinted.push_back(HintWordData());
    // The words were all picked and coloured above, so the model is complete even if the flights
    // are cut short by a reset.
    HintWordsAnimation(std::move(hinted), button, ResetToken()).Forget();
    return true;
}

std::u16string WordSearchGridGameplayControllerBase::HintWordData() {
    // Hint() must find a word, as its result is used unchecked; the count in UseHints ensures that
    // one is left.
    std::u16string word = hintWordAction->Hint()->Word;
    // The colour is fixed now, so that GetWordColorIndex later finds it and the word's line
    // matches its hint.
    setWordColorIndexAction->SetWordColorIndex(word, colors->GetRandomAvailableColorIndex());
    WantToSave();
    return word;
}

Task<> WordSearchGridGameplayControllerBase::HintWordsAnimation(WordList hinted, Node button, CancellationToken token) {
    const InProgress flying(bonusInProgress);
    // The flights go one after another, under one guard that covers them all.
    for (const std::u16string& word : hinted) co_await HintWordAnimation(word, button, token);
}

Task<> WordSearchGridGameplayControllerBase::HintWordAnimation(std::u16string word, Node hintStartPoint,
                                                               CancellationToken token) {
    audio->PlayAudioSource(InGameAudioEnum::RevealFirstLetterBonusActivationSound);
    co_await effects->HintFlight(hintStartPoint, FirstTileOf(word), grid->GetWordColor(word), token);
    ShowHint(word);
}

Task<> WordSearchGridGameplayControllerBase::RestoreHintedWordsAtLoading(CancellationToken token) {
    // The list is kept in a local because the loop waits between words.
    const WordList hinted = grid->PendingHints();
    for (const std::u16string& word : hinted) {
        ShowHint(word);
        co_await tessary::Delay(RestoredHintInterval, token);
    }
}

GridLetterExposer& WordSearchGridGameplayControllerBase::FirstTileOf(const std::u16string& word) const {
    return (*tiles)[remaining->GetRemainingWordSelection(word)->front().id];
}

void WordSearchGridGameplayControllerBase::ShowHint(const std::u16string& word) {
    const Color color = grid->GetWordColor(word);
    // The entry in the card and the tile in the grid get the same colour, which links the two for
    // the player.
    wordList->SetWordAsHinted(word, true, color);
    FirstTileOf(word).SetAsHinted(color);
}

void WordSearchGridGameplayControllerBase::RemoveHintIfNecessaryAnimation(const Selection& selection) {
    const std::u16string word = GridSelectionHelper::GetWord(selection);
    wordList->SetWordAsHinted(word, false);
    // The mark is on the word's own first cell, which is not the traced one if the grid happens to spell it twice.
    const GridLetterData first = remaining->GetRemainingWordSelection(word)->front();
    GridLetterExposer& tile = (*tiles)[first.id];
    // Two hinted words can start on the same cell. When one is found, the tile takes the colour of
    // the other instead of losing its mark.
    if (const Optional<std::u16string> otherHint = grid->PendingHintAt(first.Pos)) {
        tile.SetAsHinted(grid->GetWordColor(*otherHint));
    } else {
        tile.SetAsNotHinted();
    }
}

}  // namespace tessary::gameplay
