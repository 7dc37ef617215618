#pragma once

#include <string>
#include <vector>

#include "ingame/tutorials/tutorial_message_zone.h"
#include "ui/foreground/highlight_grey_zone.h"
#include "ui/foreground/pointing_hand.h"

namespace tessary::gameplay {

/// What a tutorial shows over the grid: a message, the word cut out of a dimmed screen, and a hand that traces it.
class WordSearchGridTutorialsService {
public:
    /// Unless the message zone is up already.
    void ShowTutorialMessageZone(const std::string& tutorialText);
    /// The tiles are in word order.
    void HighlightLetters(const std::vector<Node>& letters);
    void SwipeWordAnimation(const std::vector<Node>& letters);
    void HideTutorials();

private:
    Inject<ingame::TutorialMessageZoneExposer> messageZone{ingame::GameplayMessageZoneId};
    Inject<ui::HighlightGreyZoneController> greyZone;
    Inject<ui::ForegroundBasicHandAnimatorController> hand;
    /// The looping swipe, or the fade that ends it.
    Tween handAnimation;
    CancellationTokenSource followLetters;
};

}  // namespace tessary::gameplay
