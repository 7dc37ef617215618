/*
 * Explains the tile colours after a missed guess, with one tooltip per colour and each remembered
 * in the preferences once shown. The caller first asks whether a tooltip is still due, and then
 * passes the tiles along with their scores.
 */
#include "gameplay/riddle/internal/riddle_tutorials.h"

#include <algorithm>
#include <array>

#include "framework/core/collections.h"
#include "platform/log.h"
#include "platform/storage/preference_store.h"

namespace tessary::gameplay {

using namespace gameplay_model;

namespace {

struct ColourTooltip {
    RiddleLetterState State;
    const char* TextKey;
    const char* PreferenceKey;

    // The mere presence of the key counts, not the value stored under it.
    bool IsDue() const { return !PreferenceStore::HasKey(PreferenceKey); }
};

// The order here is the order in which the tooltips are shown.
constexpr std::array ColourTooltips{
    ColourTooltip{RiddleLetterState::PresentInCorrectPosition, "Riddle_Tutorial_Valid_Letter_tolltip",
                  "Riddle_Tutorial_Valid_Letter"},
    ColourTooltip{RiddleLetterState::PresentInWrongPosition, "Riddle_Tutorial_MissPlaced_Letter_tolltip",
                  "Riddle_Tutorial_MissPlaced"},
    ColourTooltip{RiddleLetterState::NotPresentInWord, "Riddle_Tutorial_Wrong_Letter_tolltip",
                  "Riddle_Tutorial_Valid_Wrong"},
};

}  // namespace

bool RiddleGameplayTutorialController::ShouldShowTutorial() const {
    // Does not look at the guess: this can be true although the guess has none of the colours
    // still due, and ShowTutorial then shows nothing.
    return std::ranges::any_of(ColourTooltips, &ColourTooltip::IsDue);
}

Task<> RiddleGameplayTutorialController::ShowTutorial(std::vector<RiddleSelectionLetterExposer*> selectionLetters,
                                                      std::vector<RiddleKeyboardLetter> lettersStates,
                                                      CancellationToken token) {
    for (const ColourTooltip& tooltip : ColourTooltips) {
        // The index is used for both lists, so tiles and scores must be in the same order. A
        // colour that the guess lacks gives a negative index and stays due for a later guess.
        const int first =
            FindIndex(lettersStates, [&](const RiddleKeyboardLetter& tile) { return tile.State == tooltip.State; });
        if (first >= 0 && tooltip.IsDue())
            co_await ShowTooltip(*selectionLetters.at(first), tooltip.TextKey, tooltip.PreferenceKey, token);
    }
}

Task<> RiddleGameplayTutorialController::ShowTooltip(Node letter, const char* textKey, const char* shownPrefKey,
                                                     CancellationToken token) {
    co_await messages->ShowTutorialWithHighlightFromTranslationKey(textKey, {letter}, true, token);
    // Written only after the message has closed. If the wait throws, the key stays absent and the
    // tooltip comes again.
    PrefsHelper::SetAndSaveBool(shownPrefKey, true);
    Log::Info("Popup Closed");
}

}  // namespace tessary::gameplay
