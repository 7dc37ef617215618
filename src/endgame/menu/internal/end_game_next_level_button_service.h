#pragma once

#include "economy/reveal/animation_rewards.h"
#include "endgame/menu/end_game_level_info_service.h"
#include "framework/localization/localization_manager.h"
#include "levels/config/config_values.h"
#include "menus/popups/popup_state.h"
#include "platform/engine/handles.h"
#include "ui/buttons/button.h"
#include "ui/progress/progress_bars.h"

namespace tessary::endgame {

/// The button that leads on, and the countdown that presses it for a player who waits. The countdown runs only while
/// the menu is in view: a popup or a reveal over it gives the player the whole countdown again once it has gone.
class EndGameNextLevelButtonService {
public:
    void Setup() const;
    void Reset() const;
    Task<> WaitForNextLevelButton(CancellationToken token) const;

private:
    Task<> CountDown(CancellationToken token) const;
    Task<> Fill(CancellationToken token) const;
    Observable<bool> MenuInView() const;

    Inject<ui::IButton> button{"EndGameMenu/NextLevelButton"};
    Inject<Text> view{"EndGameMenu/NextLevelButton"};
    Inject<ui::ProgressBarScript> countdown{"EndGameMenu/NextLevelButton"};
    Inject<EndGameLevelInfoService> level;
    Inject<levels::IConfigValuesService> config;
    Inject<framework::ILocalizationManager> localization;
    Inject<menus::IPopupController> popups;
    Inject<IReadOnlyReactiveProperty<economy::AnimationRewardsStatus>> reveals;
};

}  // namespace tessary::endgame
