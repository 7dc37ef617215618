#include <algorithm>

#include "framework/core/collections.h"
#include "gameplay-model/grid/grid_selection_helper.h"
#include "gameplay/grid/internal/grid_controller.h"

namespace tessary::gameplay {

using namespace gameplay_model;
using GridSelectionHelper::GetWord;

constexpr int MinWordLength = 3;
constexpr int MaxWordLength = 10;
constexpr double CollectLettersInterval = 0.035;

WordType WordSearchGridGameplayControllerBase::GetWordType(const std::u16string& word) const {
    const auto isIn = [&](const WordList& list) { return std::ranges::count(list, word) > 0; };
    if (isIn(wordHistory->GetHistory(WordType::ValidWord))) return WordType::AlreadyPlayedValidWord;
    if (isIn(remaining->RemainingWords())) return WordType::ValidWord;
    if (isIn(wordHistory->GetHistory(WordType::BonusWord))) return WordType::AlreadyPlayedBonusWord;
    if (dictionary->HasWordWithCurrentLocale(word, MinWordLength, MaxWordLength)) return WordType::BonusWord;
    return WordType::WrongWord;
}

Task<> WordSearchGridGameplayControllerBase::SubmitSelection(Selection selection, CancellationToken token) {
    const WordType wordType = GetWordType(GetWord(selection));
    TrackWordPlayed(selection, wordType);
    switch (wordType) {
        case WordType::ValidWord: co_await PlayValidWord(selection, true, token); break;
        case WordType::AlreadyPlayedValidWord: AlreadyPlayedWord(selection); break;
        case WordType::BonusWord: {
            const InProgress animating(bonusWordInProgress);
            WantToSave();
            co_await BonusWord(selection, token);
            break;
        }
        case WordType::AlreadyPlayedBonusWord:
            AlreadyPlayedWord(selection);
            co_await bonusWordsService->ShakeAnimation().Await(token);
            break;
        case WordType::WrongWord: WrongWord(selection); break;
    }
}

void WordSearchGridGameplayControllerBase::TrackWordPlayed(const Selection& selection, WordType wordType) {
    const std::u16string word = GetWord(selection);
    if (wordType == WordType::ValidWord) {
        removeWordAction->RemoveWord(word);
        // A hinted word has its colour already; any other keeps the one it was traced in.
        if (colors->GetWordColorIndex(word) < 0) {
            const int traced = tracer->CurrentLineColorIndex();
            setWordColorIndexAction->SetWordColorIndex(word,
                                                       traced >= 0 ? traced : colors->GetRandomAvailableColorIndex());
        }
    }
    if (wordType == WordType::ValidWord || wordType == WordType::BonusWord) wordHistory->AddWord(word, wordType);

    Emit(WordPlayedSignal{wordType, {word, tiles->GetLetterNodes(selection)}});
    tagHelper->TagUserPlay(ingame::WordTypeToMoveStatusType(wordType), word);
}

Task<> WordSearchGridGameplayControllerBase::PlayValidWord(Selection selection, bool withBump,
                                                           CancellationToken token) {
    const InProgress animating(validWordInProgress);
    HandleEndGame();
    WantToSave();
    co_await ValidWord(selection, withBump, token);
}

Task<> WordSearchGridGameplayControllerBase::ValidWord(Selection selection, bool withBump, CancellationToken token) {
    co_await CelebrateWord(selection, withBump, token);
    co_await wordList->EntryOf(GetWord(selection)).FoundEnd().Await(token);
}

Task<> WordSearchGridGameplayControllerBase::CelebrateWord(Selection selection, bool withBump,
                                                           CancellationToken token) {
    return WhenAll(starsWon->GainStarAnimation((*tiles)[selection.back().id].Position()).Await(token),
                   CollectLettersAnimation(selection, token), DefaultValidWordAnimation(selection, withBump, token));
}

Task<> WordSearchGridGameplayControllerBase::DefaultValidWordAnimation(Selection selection, bool withBump,
                                                                       CancellationToken token) {
    const std::u16string word = GetWord(selection);
    for (GridLetterExposer* tile : tiles->GetLetterExposers(selection)) tile->SetUsed();
    LineExposer& line = lines->Fetch(FindIndex(words->Words(), [&](const auto& each) { return each == word; }));
    line.Setup(grid->GetScreenPos(selection.front().Pos), grid->GetScreenPos(selection.back().Pos),
               grid->GetWordColor(word), grid->FoundWordCount());
    if (withBump) line.Bump(1.15, 0.6, Ease::OutBack).KillWith(token);
    tracer->StoreCurrentLine();

    audio->PlayAudioSource(InGameAudioEnum::WordFoundSound);
    lightVibration->Vibrate();
    congratulations->LaunchCongratulationsTextAndTimeline();
    co_await choreography->GridBackgroundGlowAnimation().Await(token);
    RemoveHintIfNecessaryAnimation(selection);
}

Task<> WordSearchGridGameplayControllerBase::CollectLettersAnimation(Selection selection, CancellationToken token) {
    WordFoundCompleteController& entry = wordList->EntryOf(GetWord(selection));
    co_await entry.FoundBegin().Await(token);
    std::vector<Task<>> flights;
    for (int index = 0; index < std::ssize(selection); ++index)
        flights.push_back(CollectLetter((*tiles)[selection[index].id], &entry, index, token));
    co_await WhenAll(std::move(flights));
}

Task<> WordSearchGridGameplayControllerBase::CollectLetter(Node tile, WordFoundCompleteController* entry, int index,
                                                           CancellationToken token) {
    const WordLetterExposer* target = entry->LetterExposers()[index];
    co_await tessary::Delay(index * CollectLettersInterval, token);
    co_await effects->LetterParticleAnimation(tile, *target, entry->Word()[index], grid->GetWordColor(entry->Word()),
                                              token);
    target->Reveal();
}

Task<> WordSearchGridGameplayControllerBase::BonusWord(Selection selection, CancellationToken token) {
    // The bar counts the word now, and shows it once the bubbles have arrived.
    const Tween barStep = bonusWordBar->AdvanceProgress();
    audio->PlayAudioSource(InGameAudioEnum::BonusWordFoundSound);
    lightVibration->Vibrate();
    tracer->CancelSelectionAnimation(selection);
    co_await Sequence()
        .Append(bonusWordsService->CollectBubblesAnimation(tiles->GetLetterNodes(selection)))
        .Append(barStep)
        .Await(token);
}

void WordSearchGridGameplayControllerBase::AlreadyPlayedWord(const Selection& selection) {
    audio->PlayAudioSource(InGameAudioEnum::WordAlreadyFoundSound);
    tracer->CancelSelectionAnimation(selection);
    for (const GridLetterExposer* tile : tiles->GetLetterExposers(selection)) tile->AlreadyPlayed();
}

void WordSearchGridGameplayControllerBase::WrongWord(const Selection& selection) {
    audio->PlayAudioSource(InGameAudioEnum::InvalidWordSound);
    tracer->CancelSelectionAnimation(selection);
    for (const GridLetterExposer* tile : tiles->GetLetterExposers(selection)) tile->Invalid();
}

}  // namespace tessary::gameplay
