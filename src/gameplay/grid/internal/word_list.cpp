/*
 * Keeps the list of words to find: it takes a pooled entry for each word, lays the entries out in
 * the container and looks them up by word for hints and animations. Setup adds to `entries`, so
 * Clear has to run before a new list replaces the old one. The order of `entries` is the order on
 * the card, and the layout relies on it.
 */
#include "gameplay/grid/internal/word_list.h"

#include <algorithm>
#include <stdexcept>

#include "platform/text/strings.h"

namespace tessary::gameplay {

using namespace gameplay_model;

// A resize only places the entries again, from the width each one kept at its own Setup.
void WordSearchGridWordController::Awake() {
    Merge(container.OnSignal("widthChanged"), container.OnSignal("heightChanged"))
        .Subscribe([this] { Arrange(); })
        .AddTo(Disposable);
}

void WordSearchGridWordController::Setup(WordList words, const WordList& splitWords) {
    // Words of equal length go alphabetically whatever their case: "cat" comes before "DOG",
    // though a plain comparison would put the capital first.
    std::ranges::sort(words, {}, [](const std::u16string& word) { return std::pair(word.size(), ToUpper(word)); });
    for (const std::u16string& word : words) {
        // Lookups return the first entry with a matching word, so a second one could not be
        // reached.
        if (GetWordComplete(word)) throw std::invalid_argument("The word " + ToUtf8(word) + " is listed twice");
        entries.push_back(&pool.Fetch());
        entries.back()->Setup(word, std::ranges::count(splitWords, word) > 0);
    }
    Arrange();
}

void WordSearchGridWordController::Arrange() const {
    constexpr TopWordLayout layout{.xSpacing = 0.3, .ySpacing = 0.08, .childAlignment = ChildAlignment::MiddleCenter};
    std::vector<double> widths;
    for (const auto* entry : entries) widths.push_back(entry->WidthRatio());

    const std::vector<WordSlot> slots = layout.Arrange(widths, container.Size());
    // Slots match entries by index, because the widths were gathered in the same order.
    for (size_t i = 0; i < entries.size(); ++i) entries[i]->Place(slots[i]);
}

void WordSearchGridWordController::Clear() {
    for (auto* entry : std::exchange(entries, {})) {
        entry->Desapear();
        pool.Store(*entry);
    }
    SetBackGroundColor(false);
}

WordFoundCompleteController* WordSearchGridWordController::GetWordComplete(const std::u16string& word) const {
    const auto found = std::ranges::find(entries, word, &WordFoundCompleteController::Word);
    return found == entries.end() ? nullptr : *found;
}

WordFoundCompleteController& WordSearchGridWordController::EntryOf(const std::u16string& word) const {
    if (auto* entry = GetWordComplete(word)) return *entry;
    throw std::out_of_range("The word " + ToUtf8(word) + " is not listed");
}

// Words are crossed out at the call, while a fresh entry still has an appearance of 0; then all of
// them appear together over 0.3 seconds.
Tween WordSearchGridWordController::PlaceWordFoundLettersAnimation(const WordList& remainingWords) const {
    const Tween all = Sequence();
    for (const auto* entry : entries) {
        entry->SetFoundState(std::ranges::count(remainingWords, entry->Word()) == 0);
        all.Insert(0, entry->Appear(0.3));
    }
    return all;
}

Tween WordSearchGridWordController::SetEndPersistantInGameItemsVisibility(bool visible) const {
    const Tween all = Sequence();
    if (entries.empty()) return all;
    // Showing the words again does not bring the card back; that takes a separate
    // SetBackGroundColor(true).
    if (!visible) SetBackGroundColor(false);
    for (const auto* entry : entries) all.Insert(0, entry->Fade(visible ? 1 : 0));
    return all;
}

void WordSearchGridWordController::SetWordAsHinted(const std::u16string& word, bool hinted,
                                                   Color backgroundColor) const {
    EntryOf(word).SetHinted(hinted, backgroundColor);
}

// Goes by the state of each letter, which Hint() sets. SetWordAsHinted marks the entry alone and
// does not count here.
std::vector<WordLetterExposer*> WordSearchGridWordController::GetHintedLetters() const {
    std::vector<WordLetterExposer*> hinted;
    for (const auto* entry : entries)
        std::ranges::copy_if(entry->LetterExposers(), std::back_inserter(hinted), &WordLetterExposer::IsHinted);
    return hinted;
}

Tween WordSearchGridWordController::AlreadyPlayedAnimation(const std::u16string& word) const {
    const Tween all = Sequence();
    for (const auto* letter : GetLetterExposers(word)) all.Insert(0, letter->PunchScale(0.4, 0.3));
    return all;
}

}  // namespace tessary::gameplay
