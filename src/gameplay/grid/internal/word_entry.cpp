#include "gameplay/grid/internal/word_entry.h"

#include "platform/enum_name.h"
#include "platform/text/strings.h"

namespace tessary::gameplay {

void WordLetterExposer::SetState(WordLetterState state) const {
    Set("look", EnumName(state));
}

void WordLetterExposer::SetStatus(WordLetterStatus value) {
    status = value;
    Set("status", EnumName(value));
}

void WordLetterExposer::Reveal() const {
    SetState(WordLetterState::Revealed);
    KillTweens();
    SetScale(1.25);
    ScaleTo(1, 0.2);
}

void WordFoundCompleteController::Setup(const std::u16string& newWord, bool lettersSplit) {
    word = newWord;
    Set("appearance", 0);
    Set("word", ToUtf8(word));
    Set("split", lettersSplit);
    Set("found", false);
    SetNotHinted();
    row.SetAlpha(1);
    row.SetScale(1);
    SetActive(true);
    widthRatio = Get("widthRatio").AsNumber();

    while (allLetters.size() < word.size()) {
        const Node letter = letterTemplate.Instantiate(row);
        letter.Set("index", allLetters.size());
        allLetters.push_back(&letter.Component<WordLetterExposer>());
    }
    for (const WordLetterExposer* letter : allLetters) letter->SetState(WordLetterState::InPool);
    for (WordLetterExposer* letter : LetterExposers()) {
        letter->SetState(lettersSplit ? WordLetterState::Hidden : WordLetterState::Deactivated);
        letter->SetStatus(WordLetterStatus::Revealed);
        // The chest hides the coins that it takes.
        letter->Mark.SetActive(true);
    }
}

std::vector<WordLetterExposer*> WordFoundCompleteController::LettersWith(WordLetterStatus status) const {
    std::vector<WordLetterExposer*> letters;
    for (WordLetterExposer* letter : LetterExposers()) {
        if (letter->Status() == status) letters.push_back(letter);
    }
    return letters;
}

void WordFoundCompleteController::Place(const gameplay_model::WordSlot& slot) const {
    Set("slotLeft", slot.Left);
    Set("slotTop", slot.Top);
    Set("width", slot.Width);
    Set("height", slot.Height);
}

void WordFoundCompleteController::SetHinted(Color color) const {
    Set("hintColor", color);
    Set("hinted", true);
}

void WordFoundCompleteController::SetFound() const {
    Set("split", false);
    Set("found", true);
}

Tween WordFoundCompleteController::FullyReveal() const {
    Set("split", false);
    return Sequence().Append(row.ScaleTo(1.3, 0.3)).AppendInterval(0.3).Append(row.ScaleTo(1, 0.3));
}

Tween WordFoundCompleteController::FoundEnd() const {
    SetFound();
    return row.ScaleTo(1, 0.1);
}

}  // namespace tessary::gameplay
