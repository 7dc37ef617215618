/*
 * Drives one word of the words card and its letters by setting properties on their scene nodes and
 * returning tweens for the timed parts. Setup comes first: it resets what an earlier word left
 * behind and decides whether the word is split into tiles. When the word is found, FoundBegin
 * freezes the letters of a split word and FoundEnd switches the entry to its crossed-out text.
 */
#include "gameplay/grid/internal/word_entry.h"

#include <stdexcept>

#include "platform/enum_name.h"
#include "platform/text/strings.h"

namespace tessary::gameplay {

void WordLetterExposer::SetState(WordLetterState value) {
    const std::string look = EnumName(value);
    if (!EnumFromName<WordLetterState>(look)) throw std::out_of_range("value");
    state = value;
    // Returns before `look` is written, so the letter goes on showing its previous look while
    // State() already gives the new state.
    if (value == WordLetterState::DeactivatedWhileBeingFound) return KillTweens(true);
    Set("look", look);
}

void WordLetterExposer::SetStatus(WordLetterStatus value) {
    if (value == WordLetterStatus::Unknown) throw std::invalid_argument("Setting status to unknown !");
    if (value < WordLetterStatus::Unknown || value > WordLetterStatus::Coin) throw std::out_of_range("value");
    status = value;
    Set("status", EnumName(value));
}

void WordLetterExposer::Hint() {
    SetState(WordLetterState::Hinted);
    KillTweens(true);
    PunchScale(0.25, 0.3);
}

Tween WordLetterExposer::ScaleIn(double endScale, double duration, const Curve& easeCurve, double delay) const {
    KillTweens(true);
    SetScale(0);
    return ScaleTo(endScale, duration).SetEase(easeCurve).SetDelay(delay);
}

Tween WordLetterExposer::ShowMark(WordLetterStatus mark, double delay) const {
    if (status != mark) return Sequence();
    // Zeroed at the call, not when the delay ends, so the mark stays out of sight while it waits.
    Set("markPresence", 0);
    return NumberTo("markPresence", 1, 0.1).SetDelay(delay);
}

void WordLetterExposer::Reveal() {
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
    SetFoundState(false);
    SetHinted(false, {});
    row.SetAlpha(1);
    row.SetScale(1);
    SetActive(true);
    // Read once the word and `split` are set, and kept: clearing `split` later leaves
    // WidthRatio(), and so the layout, as it was.
    widthRatio = Get("widthRatio").AsNumber();

    // Letters are added but not removed. An entry that held six letters and now gets "CAT" creates
    // none; the loops below put all six in the pool state, then wake the first three, which are
    // what LetterExposers() spans.
    while (allLettersExposers.size() < word.size()) {
        const Node letter = letterTemplate.Instantiate(row);
        letter.Set("index", allLettersExposers.size());
        allLettersExposers.push_back(&letter.Component<WordLetterExposer>());
    }
    for (WordLetterExposer* letter : allLettersExposers) letter->SetState(WordLetterState::InPool);
    for (WordLetterExposer* letter : LetterExposers()) {
        letter->SetState(lettersSplit ? WordLetterState::Hidden : WordLetterState::Deactivated);
        letter->SetStatus(WordLetterStatus::Revealed);
        letter->SetAlpha(1);
        letter->SetScale(1);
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

void WordFoundCompleteController::SetHinted(bool value, Color color) const {
    Set("hintColor", color);
    Set("hinted", value);
}

// False leaves `split` alone, which lets Setup call this after choosing it.
void WordFoundCompleteController::SetFoundState(bool isFound) const {
    if (isFound) Set("split", false);
    Set("found", isFound);
}

Tween WordFoundCompleteController::FullyReveal() const {
    Set("split", false);
    return Sequence().Append(row.ScaleTo(1.3, 0.3)).AppendInterval(0.3).Append(row.ScaleTo(1, 0.3));
}

Tween WordFoundCompleteController::FoundBegin() const {
    if (Get("split").AsBool()) {
        for (WordLetterExposer* letter : LetterExposers())
            letter->SetState(WordLetterState::DeactivatedWhileBeingFound);
    }
    return row.ScaleTo(1.15, 0.15).SetEase(Ease::InQuad);
}

// The word is crossed out at the call, not when the tween plays, so call this once the letters
// have landed.
Tween WordFoundCompleteController::FoundEnd() const {
    SetFoundState(true);
    return row.ScaleTo(1, 0.1);
}

}  // namespace tessary::gameplay
