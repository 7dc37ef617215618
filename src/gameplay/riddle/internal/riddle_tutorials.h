#pragma once

#include "gameplay/riddle/internal/riddle_views.h"
#include "ingame/tutorials/tutorials.h"

namespace tessary::gameplay {

/// The message that introduces the first Riddle, and one tooltip for each colour of a tile.
class RiddleTutorials {
public:
    void IntroduceOnce();
    /// One after another, the colours of this missed line that have never been explained.
    Task<> ExplainColours(std::vector<Node> tiles, std::vector<gameplay_model::RiddleKeyboardLetter> score,
                          CancellationToken token);
    bool IsShowingIntroduction() const { return introduction.IsShowingTutorial(); }
    void Reset() { introduction.Reset(); }

private:
    ingame::BasicTutorial introduction{"RiddleFirstGameplay"};
    Inject<ingame::ITutorialMessageService> messages;
};

}  // namespace tessary::gameplay
