#pragma once

#include "framework/localization/localization_manager.h"
#include "ui/buttons/button.h"
#include "ui/foreground/tutorial_service.h"

namespace tessary::meta {

/// Points once at the missions button of the end-of-level menu.
class EndGameMissionTutorialService {
public:
    static bool TutorialAlreadyShown();
    static void SetTutorialShown(bool shown);

    bool ShouldShowTutorial() const { return root->IsActive() && !TutorialAlreadyShown(); }
    /// True when the player pressed the missions button, rather than that of the message.
    Task<bool> ShowTutorial(CancellationToken token);

private:
    Inject<Node> root{"EndGameMenu/Missions/Root"};
    Inject<Node> tutorialZone{"EndGameMenu/Mission/TutorialZone"};
    Inject<ui::IButton> button{"EndGameMenu/Missions/Button"};
    Inject<framework::ILocalizationManager> localization;
    Inject<ui::TutorialService> tutorials;
};

}  // namespace tessary::meta
