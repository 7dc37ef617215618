#pragma once

#include "endgame/menu/end_game_level_info_service.h"
#include "framework/localization/localization_manager.h"
#include "levels/config/config_values.h"
#include "platform/engine/handles.h"
#include "ui/buttons/button.h"
#include "ui/progress/progress_bars.h"

namespace tessary::endgame {

/// The button that leads on, and the countdown that presses it for a player who waits.
class EndGameNextLevelButtonService {
public:
    void Setup() const;
    void Reset() const;
    Task<> WaitForNextLevelButton(CancellationToken token) const;

private:
    Task<> CountDown(CancellationToken token) const;

    Inject<ui::IButton> button{"EndGameMenu/NextLevelButton"};
    Inject<Text> view{"EndGameMenu/NextLevelButton"};
    Inject<ui::ProgressBarScript> countdown{"EndGameMenu/NextLevelButton"};
    Inject<EndGameLevelInfoService> level;
    Inject<levels::IConfigValuesService> config;
    Inject<framework::ILocalizationManager> localization;
};

}  // namespace tessary::endgame
