/*
 * Shows a word in a fixed row of letter slots, updating them by comparing the old and new lengths.
 * Slots that gain a letter unfold, slots that lose theirs fold away, and those in use take their
 * letter and slide to a new place.
 */
#include "gameplay-model/effects/word_preview_controller.h"

#include <algorithm>

#include "platform/text/strings.h"

namespace tessary::gameplay_model {

constexpr double UnfoldDuration = 0.1;

void WordPreviewLetterController::Appear() {
    // A running fold is completed before the slot is activated, since its callback would otherwise
    // be able to hide the slot again.
    unfolding.Complete();
    SetActive(true);
    Set("unfolded", 0);
    unfolding = NumberTo("unfolded", 1, UnfoldDuration);
}

void WordPreviewLetterController::Disappear() {
    unfolding.Complete();
    unfolding = NumberTo("unfolded", 0, UnfoldDuration).OnComplete([slot = Node(*this)] { slot.SetActive(false); });
}

void WordPreviewLetterController::SetLetter(char16_t letter) const {
    Set("text", ToUtf8(ToUpper(letter)));
}

void WordPreviewLetterController::MoveTo(Vec2 target) {
    movement.Kill();
    movement = LocalMoveTo(target, 0.05);
}

void WordPreviewController::SetWord(std::u16string value) {
    const int slots = static_cast<int>(letters.size());
    // Taken before word is overwritten below. Both counts stop at the number of slots, but word
    // keeps its full length.
    const int before = std::min(static_cast<int>(word.size()), slots);
    const int after = std::min(static_cast<int>(value.size()), slots);
    const double letterStep = Size().X / slots;
    word = std::move(value);

    for (int i = 0; i < std::max(before, after); ++i) {
        auto& slot = letters[i].Component<WordPreviewLetterController>();
        if (i >= after) {
            slot.Disappear();
            continue;
        }
        if (i >= before) slot.Appear();
        slot.SetLetter(word[i]);
        // Centres the row on 0: three letters with a step of 10 stand at -10, 0 and 10.
        slot.MoveTo({letterStep * (i - (after - 1) / 2.0), 0});
    }
}

}  // namespace tessary::gameplay_model
