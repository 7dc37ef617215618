#pragma once

#include <string>
#include <vector>

#include "gameplay-model/effects/component_pool.h"
#include "gameplay-model/grid/grid_services.h"
#include "gameplay/grid/internal/word_entry.h"

namespace tessary::gameplay {

/// The `WordsCard`: the list of the words to find.
class WordSearchGridWordController : public SceneComponent {
public:
    static constexpr const char* BindingName = "WordSearch/Words";

    /// Lists the words, shortest first. Those in `splitWords` show as tiles.
    void Setup(gameplay_model::WordList words, const gameplay_model::WordList& splitWords);
    /// Empties the list and hides its card.
    void Clear();
    /// Shows or hides the card behind the words, at once.
    void SetBackGroundColor(bool visible) const { background.SetAlpha(visible ? 1 : 0); }

    /// Null for a word that is not listed.
    WordFoundCompleteController* GetWordComplete(const std::u16string& word) const;
    /// Throws for a word that is not listed.
    WordFoundCompleteController& EntryOf(const std::u16string& word) const;

    /// Drops every word into its place, crossed out unless it remains.
    Tween PlaceWordFoundLettersAnimation(const gameplay_model::WordList& remainingWords) const;
    /// Fades every word out at the end of the grid, their card going at once, or the words back in.
    Tween SetEndPersistantInGameItemsVisibility(bool visible) const;

    void SetWordAsHinted(const std::u16string& word, bool hinted, Color backgroundColor = {}) const;
    std::span<WordLetterExposer* const> GetLetterExposers(const std::u16string& word) const {
        return EntryOf(word).LetterExposers();
    }
    std::vector<WordLetterExposer*> GetHintedLetters() const;
    /// Shakes the word's letters.
    Tween AlreadyPlayedAnimation(const std::u16string& word) const;

private:
    void Awake() override;
    void Arrange() const;

    Node container = Find("words");
    Node background = Find("background");
    gameplay_model::ComponentPool<WordFoundCompleteController> pool{Find("entry"), container};
    std::vector<WordFoundCompleteController*> entries;
};

}  // namespace tessary::gameplay
