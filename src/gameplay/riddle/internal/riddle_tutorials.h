#pragma once

#include "gameplay/riddle/internal/riddle_letters.h"
#include "ingame/tutorials/tutorials.h"

namespace tessary::gameplay {

/// The message that introduces the first Riddle.
class RiddleFirstOpeningTutorialController final : public ingame::BasicTutorial {
public:
    RiddleFirstOpeningTutorialController() : BasicTutorial("RiddleFirstGameplay") {}
};

/// Explains each colour of a tile, the first time that a missed guess has it.
class RiddleGameplayTutorialController {
public:
    bool ShouldShowTutorial() const;
    /// One tooltip after another, each on the first tile of its colour.
    Task<> ShowTutorial(std::vector<RiddleSelectionLetterExposer*> selectionLetters,
                        std::vector<gameplay_model::RiddleKeyboardLetter> lettersStates, CancellationToken token);

private:
    Task<> ShowTooltip(Node letter, const char* textKey, const char* shownPrefKey, CancellationToken token);

    Inject<ingame::TutorialWithButtonAndHighlightAndMessageService> messages;
};

}  // namespace tessary::gameplay
