#pragma once

#include "gameplay-model/grid/grid_actions.h"
#include "gameplay/grid/internal/grid_effects.h"
#include "gameplay/grid/internal/grid_gameplay_service.h"
#include "gameplay/grid/internal/word_list.h"
#include "ingame/flow/in_game_signals.h"
#include "meta/missions/crescent_moons.h"

namespace tessary::gameplay {

/// Leaves the word's first letter in sight, and hides each of the others under a coin or a moon.
void MarkLetters(const WordFoundCompleteController& entry, WordLetterStatus mark);
/// Hides every letter as one of a hidden word.
void MaskLetters(const WordFoundCompleteController& entry);

/// While the moon mission runs, one word of each level without golden words carries moons to collect.
class CrescentMoonWords : public Emits<meta::CrescentMoonsWordGeneratedSignal, meta::CrescentMoonCollectedSignal,
                                       ingame::CrescentMoonsWordFoundSignal> {
public:
    bool IsMissionRunning() const { return mission->IsCollectingCrescentMoons(); }
    /// One word or none.
    gameplay_model::WordList Choose(gameplay_model::WordList candidates) const;
    void Mark(const gameplay_model::WordList& moonWords) const;
    /// Those whose moons are still to collect.
    gameplay_model::WordList MoonWords() const;
    void CollectCrescentMoons(const WordFoundCompleteController& entry) const;

private:
    Inject<meta::ICrescentMoonsMission> mission;
    Inject<IRandom> random;
    Inject<gameplay_model::IGridWordsService> words;
    Inject<WordSearchGridWordController> wordList{WordSearchGridWordController::BindingName};
};

/// Hidden words are listed masked, and get each of their letters from the first found word that has it.
class HiddenWords {
public:
    /// Shows the letters that a restored level already knew.
    void RestoreRevealedLetters(const CancellationToken& token) const;
    /// Updates the model at once; `RevealLettersForHiddenWordsAnimation` shows the change.
    gameplay_model::LettersToRevealForHiddenWords RevealLettersOf(const std::u16string& foundWord) const {
        return hintLettersAction->RevealLettersInOtherWords(foundWord);
    }
    /// Flies the letters over from the found word, then turns the words that have no secret left into plain ones.
    Task<> RevealLettersForHiddenWordsAnimation(std::u16string foundWord,
                                                gameplay_model::LettersToRevealForHiddenWords revealed,
                                                CancellationToken token) const;

private:
    bool IsFullyRevealed(const std::u16string& word) const;
    Task<> FlyLetter(Node origin, WordLetterExposer* target, char16_t letter, Color color,
                     CancellationToken token) const;

    Inject<gameplay_model::IHintLettersInOtherWordsAction> hintLettersAction;
    Inject<gameplay_model::IGridWordsHintedLettersService> hintedLetters;
    Inject<gameplay_model::IGridWordsRemainingService> remaining;
    Inject<WordSearchGridGameplayService> grid;
    Inject<GridEffects> effects;
    Inject<WordSearchGridWordController> wordList{WordSearchGridWordController::BindingName};
};

}  // namespace tessary::gameplay
