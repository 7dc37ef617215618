/*
 * Judges a submitted selection and plays the matching feedback. SubmitSelection classifies the
 * word, TrackWordPlayed records it in the model, and only then does the animation for its type
 * start, so a reset in the middle of an animation loses no progress. Valid words go through
 * PlayValidWord, which also checks for the end of the game. The colour index set while recording
 * is what the line and the flying letters use later.
 */
#include <algorithm>

#include "framework/core/collections.h"
#include "gameplay-model/grid/grid_selection_helper.h"
#include "gameplay/grid/internal/grid_controller.h"

namespace tessary::gameplay {

using namespace gameplay_model;
using GridSelectionHelper::GetWord;

// Length limits, in characters, handed to the dictionary when it is asked about a bonus word.
constexpr int MinWordLength = 3;
constexpr int MaxWordLength = 10;
constexpr double CollectLettersInterval = 0.035;

WordType WordSearchGridGameplayControllerBase::GetWordType(const std::u16string& word) const {
    const auto isIn = [&](const WordList& list) { return std::ranges::count(list, word) > 0; };
    // The order decides. Found words have left the remaining list, so the history has to be asked
    // before the dictionary, and a word of the level counts as valid even if the dictionary has it
    // too.
    if (isIn(wordHistory->GetHistory(WordType::ValidWord))) return WordType::AlreadyPlayedValidWord;
    if (isIn(remaining->RemainingWords())) return WordType::ValidWord;
    if (isIn(wordHistory->GetHistory(WordType::BonusWord))) return WordType::AlreadyPlayedBonusWord;
    if (dictionary->HasWordWithCurrentLocale(word, MinWordLength, MaxWordLength)) return WordType::BonusWord;
    return WordType::WrongWord;
}

Task<> WordSearchGridGameplayControllerBase::SubmitSelection(Selection selection, CancellationToken token) {
    // The type is settled before tracking, because tracking adds the word to the history that
    // GetWordType reads.
    const WordType wordType = GetWordType(GetWord(selection));
    TrackWordPlayed(selection, wordType);
    switch (wordType) {
        case WordType::ValidWord: co_await PlayValidWord(selection, true, token); break;
        case WordType::AlreadyPlayedValidWord: DefaultAlreadyPlayedValidWord(selection); break;
        case WordType::BonusWord: {
            // The grid isn't idle until the bonus animation ends, but it still takes the next
            // trace.
            const InProgress animating(bonusWordInProgress);
            WantToSave();
            co_await BonusWord(selection, token);
            break;
        }
        case WordType::AlreadyPlayedBonusWord: co_await DefaultAlreadyPlayedBonusWord(selection, token); break;
        case WordType::WrongWord: DefaultWrongWordAnimation(selection); break;
    }
}

void WordSearchGridGameplayControllerBase::TrackWordPlayed(const Selection& selection, WordType wordType) {
    const std::u16string word = GetWord(selection);
    if (wordType == WordType::ValidWord) {
        // HandleEndGame, called later from PlayValidWord, depends on the word being off the list
        // by then.
        removeWordAction->RemoveWord(word);
        setWordColorIndexAction->SetWordColorIndex(word, GetWordColorIndex(word));
    }

    // Wrong and repeated words are left out, so the history holds a word once for each find.
    if (wordType == WordType::ValidWord || wordType == WordType::BonusWord) wordHistory->AddWord(word, wordType);

    // Sent for each type of word, wrong ones included, and after the model is up to date, so
    // listeners see the new state.
    Emit(WordPlayedSignal{wordType, {word, tiles->GetLetterNodes(selection)}});
    tagHelper->TagUserPlay(ingame::WordTypeToMoveStatusType(wordType), word);
}

/// A hinted word has its colour already; any other keeps the one it was traced in.
int WordSearchGridGameplayControllerBase::GetWordColorIndex(const std::u16string& word) const {
    // Index 0 is a real colour, hence the comparison with zero. A word with own index -1 traced in
    // colour 2 gets 2; a hinted word with index 4 keeps 4.
    if (const int own = colors->GetWordColorIndex(word); own >= 0) return own;
    const int traced = tracer->CurrentLineColorIndex();
    // A random colour is the last resort, for when the tracer has no line colour to offer.
    return traced >= 0 ? traced : colors->GetRandomAvailableColorIndex();
}

Task<> WordSearchGridGameplayControllerBase::PlayValidWord(Selection selection, bool withBump,
                                                           CancellationToken token) {
    // Counted before the end of the game is checked. Once the last word is off the list, this
    // count is what keeps the grid closed until the feedback is over.
    const InProgress animating(validWordInProgress);
    HandleEndGame();
    WantToSave();
    co_await ValidWord(selection, withBump, token);
}

Task<> WordSearchGridGameplayControllerBase::ValidWord(Selection selection, bool withBump, CancellationToken token) {
    co_await CelebrateWord(selection, withBump, token);
    // The entry is finished only when the star, the letters and the grid feedback are all done.
    co_await GetWordFoundCompleteController(GetWord(selection)).FoundEnd().Await(token);
}

Task<> WordSearchGridGameplayControllerBase::CelebrateWord(Selection selection, bool withBump,
                                                           CancellationToken token) {
    // The star starts from the last letter traced. This method is no coroutine itself: the two
    // routines below take the selection by value, so they keep their own copies after it has
    // returned.
    return WhenAll(starsWon->GainStarAnimation((*tiles)[selection.back().id].Position()).Await(token),
                   CollectLettersAnimation(selection, token), DefaultValidWordAnimation(selection, withBump, token));
}

Task<> WordSearchGridGameplayControllerBase::DefaultValidWordAnimation(Selection selection, bool withBump,
                                                                       CancellationToken token) {
    SetLettersAsUsed(selection);
    // The word's colour must be set by now, which TrackWordPlayed has seen to.
    DisplayLineAnimation(selection, withBump, token);
    tracer->StoreCurrentLine();
    co_await ValidWordFeedbackAnimation(token);
    // The hint mark stays until the glow has ended, 0.6 seconds in all.
    RemoveHintIfNecessaryAnimation(selection);
}

void WordSearchGridGameplayControllerBase::SetLettersAsUsed(const Selection& selection) const {
    for (GridLetterExposer* tile : tiles->GetLetterExposers(selection)) tile->SetUsed();
}

void WordSearchGridGameplayControllerBase::DisplayLineAnimation(const Selection& selection, bool animated,
                                                                const CancellationToken& token) {
    const std::u16string word = GetWord(selection);
    LineExposer& line = lines->Fetch(FindIndex(words->Words(), [&](const auto& each) { return each == word; }));
    // The ends come from the selection, so the line runs in the direction of the trace.
    line.Setup(grid->GetScreenPos(selection.front().Pos), grid->GetScreenPos(selection.back().Pos),
               grid->GetWordColor(word), grid->FoundWordCount());
    // The bump is tied to the token so that it doesn't go on scaling a line that a reset has put
    // back in its pool.
    if (animated) line.Bump(1.15, 0.6, Ease::OutBack).KillWith(token);
}

Task<> WordSearchGridGameplayControllerBase::ValidWordFeedbackAnimation(const CancellationToken& token) {
    audio->PlayAudioSource(InGameAudioEnum::WordFoundSound);
    lightVibration->Vibrate();
    congratulations->LaunchCongratulationsTextAndTimeline();
    // Sound, vibration and congratulations have started by now, and the caller waits for the glow
    // alone.
    return choreography->GridBackgroundGlowAnimation().Await(token);
}

Task<> WordSearchGridGameplayControllerBase::CollectLettersAnimation(Selection selection, CancellationToken token) {
    WordFoundCompleteController& entry = GetWordFoundCompleteController(GetWord(selection));
    // The entry plays its opening step before any letter leaves the grid.
    co_await entry.FoundBegin().Await(token);
    std::vector<Task<>> flights;
    for (int index = 0; index < std::ssize(selection); ++index)
        flights.push_back(CollectLetter((*tiles)[selection[index].id], &entry, index, token));
    co_await WhenAll(std::move(flights));
}

Task<> WordSearchGridGameplayControllerBase::CollectLetter(Node tile, WordFoundCompleteController* entry, int index,
                                                           CancellationToken token) {
    WordLetterExposer* target = entry->LetterExposers()[index];
    // Letters leave in a staggered row: the first at once, the fifth after 4 * 0.035 = 0.14
    // seconds.
    co_await tessary::Delay(index * CollectLettersInterval, token);
    co_await effects->LetterParticleAnimation(tile, *target, entry->Word()[index], grid->GetWordColor(entry->Word()),
                                              token);
    // The letter in the card shows up when its flying copy has arrived, not before.
    target->Reveal();
}

Task<> WordSearchGridGameplayControllerBase::BonusWord(Selection selection, CancellationToken token) {
    // The bar counts the word now, and shows it once the bubbles have arrived.
    const Tween barStep = bonusWordBar->AdvanceProgress();
    BonusWordFeedbackAnimation();
    tracer->CancelSelectionAnimation(selection);
    // SubmitSelection's guard lasts until this sequence ends, so the grid counts as busy until the
    // bar has moved.
    co_await Sequence()
        .Append(bonusWordsService->CollectBubblesAnimation(tiles->GetLetterNodes(selection)))
        .Append(barStep)
        .Await(token);
}

void WordSearchGridGameplayControllerBase::BonusWordFeedbackAnimation() {
    audio->PlayAudioSource(InGameAudioEnum::BonusWordFoundSound);
    lightVibration->Vibrate();
}

// Touches neither model nor counters: the history already has the word, and the tiles just play
// their reaction.
void WordSearchGridGameplayControllerBase::DefaultAlreadyPlayedValidWord(const Selection& selection) {
    AlreadyPlayedWordFeedbackAnimation();
    tracer->CancelSelectionAnimation(selection);
    AlreadyPlayedLettersAnimation(selection);
}

Task<> WordSearchGridGameplayControllerBase::DefaultAlreadyPlayedBonusWord(const Selection& selection,
                                                                           const CancellationToken& token) {
    // A repeated bonus word gets the same sound and letter reaction as a repeated valid one; the
    // shake comes on top, and it is all that the caller waits for.
    DefaultAlreadyPlayedValidWord(selection);
    return bonusWordsService->ShakeAnimation().Await(token);
}

// Returns at once without a task, so a wrong word doesn't hold up the player's next trace.
void WordSearchGridGameplayControllerBase::DefaultWrongWordAnimation(const Selection& selection) {
    WrongWordFeedbackAnimation();
    tracer->CancelSelectionAnimation(selection);
    WrongLettersAnimation(selection);
}

void WordSearchGridGameplayControllerBase::AlreadyPlayedLettersAnimation(const Selection& selection) const {
    for (GridLetterExposer* tile : tiles->GetLetterExposers(selection)) tile->AlreadyPlayed();
}

void WordSearchGridGameplayControllerBase::WrongLettersAnimation(const Selection& selection) const {
    for (GridLetterExposer* tile : tiles->GetLetterExposers(selection)) tile->Invalid();
}

}  // namespace tessary::gameplay
