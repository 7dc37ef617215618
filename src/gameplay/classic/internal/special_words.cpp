/*
 * Puts coins, moons and masks on the letters of the word list and takes them off again as words
 * are found. Moons have no list of their own: a word is a moon word as long as one of its letters
 * has that status. Hidden words work in two steps, first the model through RevealLettersOf, then
 * the animation that brings the view into line with it.
 */
#include "gameplay/classic/internal/special_words.h"

#include <algorithm>
#include <set>

namespace tessary::gameplay {

using namespace gameplay_model;

// The entry needs at least one letter. A 5-letter word ends up with 1 revealed letter and 4 marked
// ones, and the first letter's status is left as it was.
void MarkLetters(const WordFoundCompleteController& entry, WordLetterStatus mark) {
    entry.LetterExposers().front()->SetState(WordLetterState::Revealed);
    for (WordLetterExposer* letter : entry.LetterExposers().subspan(1)) {
        letter->SetState(WordLetterState::Invisible);
        letter->SetStatus(mark);
    }
}

void MaskLetters(const WordFoundCompleteController& entry) {
    for (WordLetterExposer* letter : entry.LetterExposers()) {
        letter->SetState(WordLetterState::Hidden);
        letter->SetStatus(WordLetterStatus::Hidden);
    }
}

WordList CrescentMoonWords::Choose(WordList candidates) const {
    const Optional<std::u16string> chosen = meta::CrescentMoonHelper::ChooseMoonWord(std::move(candidates), *random);
    return chosen ? WordList{*chosen} : WordList{};
}

void CrescentMoonWords::Mark(const WordList& moonWords) const {
    for (const std::u16string& word : moonWords) {
        const WordFoundCompleteController* entry = wordList->GetWordComplete(word);
        // A word without an entry in the list is passed over and sends no signal.
        if (!entry) continue;
        MarkLetters(*entry, WordLetterStatus::CrescentMoon);
        meta::CrescentMoonsWordGeneratedSignal generated;
        for (const auto* letter : entry->LettersWith(WordLetterStatus::CrescentMoon))
            generated.Exposers.push_back(*letter);
        Emit(generated);
    }
}

// Filters the full word list by letter status, so the result keeps that list's order and shrinks
// as moons are collected.
WordList CrescentMoonWords::MoonWords() const {
    WordList moonWords = words->Words();
    std::erase_if(moonWords, [this](const std::u16string& word) {
        return wordList->EntryOf(word).LettersWith(WordLetterStatus::CrescentMoon).empty();
    });
    return moonWords;
}

// Sends one signal for the word and one for each moon. The statuses change on the way, so a second
// call for the same entry finds no moons and sends nothing.
void CrescentMoonWords::CollectCrescentMoons(const WordFoundCompleteController& entry) const {
    const std::vector<WordLetterExposer*> moons = entry.LettersWith(WordLetterStatus::CrescentMoon);
    if (!moons.empty()) Emit(ingame::CrescentMoonsWordFoundSignal{entry.Word()});
    for (WordLetterExposer* letter : moons) {
        Emit(meta::CrescentMoonCollectedSignal{letter->Mark});
        letter->SetState(WordLetterState::Revealed);
        letter->SetStatus(WordLetterStatus::Revealed);
    }
}

bool HiddenWords::IsFullyRevealed(const std::u16string& word) const {
    return hintedLetters->GetHintedLetterCount(word) == std::ssize(word);
}

void HiddenWords::RestoreRevealedLetters(const CancellationToken& token) const {
    for (const std::u16string& word : remaining->RemainingWords()) {
        const WordFoundCompleteController& entry = wordList->EntryOf(word);
        if (IsFullyRevealed(word)) {
            // Nothing is left to guess, so the word is unmasked as a whole instead of letter by
            // letter.
            entry.FullyReveal().KillWith(token);
            continue;
        }
        for (const int position : hintedLetters->GetHintedLetterIndexes(word))
            entry.LetterExposers()[position]->SetState(WordLetterState::Hinted);
    }
}

Task<> HiddenWords::RevealLettersForHiddenWordsAnimation(std::u16string foundWord,
                                                         LettersToRevealForHiddenWords revealed,
                                                         CancellationToken token) const {
    const WordFoundCompleteController& source = wordList->EntryOf(foundWord);
    const Color color = grid->GetWordColor(foundWord);
    std::vector<Task<>> flights;
    std::set<std::u16string> completed;
    for (const auto& [letter, targets] : revealed.LettersToHint) {
        // A letter that occurs twice flies from its first place: for E in LETTER that is index 1.
        const Node origin = *source.LetterExposers()[foundWord.find(letter)];
        for (const auto& [word, positions] : targets) {
            // The model already counts the letters now in flight. If TAPE gives A and T to a
            // hidden CAT whose C is known, the count is 3 of 3 for both letters, and the set keeps
            // CAT once.
            if (IsFullyRevealed(word)) completed.insert(word);
            for (const int position : positions)
                flights.push_back(FlyLetter(origin, wordList->GetLetterExposers(word)[position], letter, color, token));
        }
    }
    co_await WhenAll(std::move(flights));

    // All words are inserted at time 0, so they unmask together, and only after the last letter
    // has landed.
    const Tween unmasking = Sequence();
    for (const std::u16string& word : completed) {
        // The player may have found it meanwhile.
        if (std::ranges::count(remaining->RemainingWords(), word) > 0)
            unmasking.Insert(0, wordList->EntryOf(word).FullyReveal());
    }
    // With no word to unmask the sequence is empty and there is nothing to wait for.
    if (unmasking.Duration() > 0) co_await unmasking.Await(token);
}

Task<> HiddenWords::FlyLetter(Node origin, WordLetterExposer* target, char16_t letter, Color color,
                              CancellationToken token) const {
    co_await effects->LetterParticleAnimation(origin, *target, letter, color, token);
    // The letter shows in the list only once its particle has arrived.
    target->Reveal();
}

}  // namespace tessary::gameplay
