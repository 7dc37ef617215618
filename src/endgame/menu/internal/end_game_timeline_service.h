#pragma once

#include "endgame/menu/end_game_level_info_service.h"
#include "framework/localization/localization_manager.h"
#include "platform/engine/timeline.h"

namespace tessary::endgame {

/// The menu's entrance, and its fade behind popups.
class EndGameTimelineService {
public:
    void Reset();
    /// The praise, the level's name and its stars.
    void SetHeadline() const;
    Task<> OpenMenuAnimation(bool playAnimation, CancellationToken token) const;
    Task<> ShowBottomButtons(bool playAnimation, CancellationToken token) const;
    void FadeMenu(bool fadeIn);

private:
    Tween fade;

    Inject<Group> root{"EndGameMenu/RootCanvasGroup"};
    Inject<Timeline> opening{"EndGameMenu/Opening"};
    Inject<Timeline> bottomButtons{"EndGameMenu/ShowBottomButtons"};
    Inject<EndGameLevelInfoService> level;
    Inject<framework::ILocalizationManager> localization;
};

}  // namespace tessary::endgame
