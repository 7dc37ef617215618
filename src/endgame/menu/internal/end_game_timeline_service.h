#pragma once

#include "endgame/menu/end_game_level_info_service.h"
#include "endgame/menu/internal/end_game_menu_exposer.h"
#include "framework/localization/localization_manager.h"

namespace tessary::endgame {

/// The menu's entrance, and its fade behind popups.
class EndGameTimelineService {
public:
    void Reset();
    /// The praise, the level's name and its stars.
    void SetHeadline() const;
    Task<> OpenMenuAnimation(bool playAnimation, CancellationToken token) const;
    Task<> ShowBottomButtons(bool playAnimation, CancellationToken token) const;
    Task<> FadeMenuTask(bool fadeIn, CancellationToken token);

private:
    Tween fade;

    Inject<Group> root{EndGameMenuId};
    Inject<EndGameMenuExposer> menu{EndGameMenuId};
    Inject<EndGameLevelInfoService> level;
    Inject<framework::ILocalizationManager> localization;
};

}  // namespace tessary::endgame
