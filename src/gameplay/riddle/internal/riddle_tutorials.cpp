#include "gameplay/riddle/internal/riddle_tutorials.h"

#include <array>

#include "framework/core/collections.h"
#include "platform/storage/preference_store.h"

namespace tessary::gameplay {

using namespace gameplay_model;

namespace {

struct ColourTooltip {
    RiddleLetterState State;
    const char* TextKey;
    const char* PreferenceKey;
};

constexpr std::array ColourTooltips{
    ColourTooltip{RiddleLetterState::PresentInCorrectPosition, "Riddle_Tutorial_Valid_Letter_tolltip",
                  "Riddle_Tutorial_Valid_Letter"},
    ColourTooltip{RiddleLetterState::PresentInWrongPosition, "Riddle_Tutorial_MissPlaced_Letter_tolltip",
                  "Riddle_Tutorial_MissPlaced"},
    ColourTooltip{RiddleLetterState::NotPresentInWord, "Riddle_Tutorial_Wrong_Letter_tolltip",
                  "Riddle_Tutorial_Valid_Wrong"},
};

}  // namespace

void RiddleTutorials::IntroduceOnce() {
    if (!introduction.TutorialAlreadySown()) introduction.ShowTutorial();
}

Task<> RiddleTutorials::ExplainColours(std::vector<Node> tiles, std::vector<RiddleKeyboardLetter> score,
                                       CancellationToken token) {
    for (const ColourTooltip& tooltip : ColourTooltips) {
        const int first =
            FindIndex(score, [&](const RiddleKeyboardLetter& tile) { return tile.State == tooltip.State; });
        if (first < 0 || PreferenceStore::HasKey(tooltip.PreferenceKey)) continue;
        co_await messages->Show(tooltip.TextKey, {tiles.at(first)}, true, token);
        PrefsHelper::SetAndSaveBool(tooltip.PreferenceKey, true);
    }
}

}  // namespace tessary::gameplay
