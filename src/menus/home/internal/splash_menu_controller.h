#pragma once

#include "framework/core/controller.h"
#include "framework/startup/startup_signals.h"
#include "levels/user/user_save_data.h"
#include "menus/home/home_feature.h"
#include "menus/home/splash_menu_signals.h"
#include "menus/popups/popup_state.h"
#include "platform/engine/timeline.h"

namespace tessary::menus {

/// One task per visit of the home menu: it comes in, the features take their first steps, and then they race for the
/// player's attention until one of them names the next menu.
class SplashMenuController final
    : public AbstractController,
      public Emits<WantToPlayClassicFromSplashMenu, WantToDisplayOptionsMenuFromSplashMenu,
                   WantToDisplayThemeMenuFromSplashMenu, WantToDisplayDailyPuzzleListMenuFromSplashMenu,
                   WantToDisplayProfileMenuFromSplashMenu, WantToShowLeaderboardMenuFromSplashMenu,
                   WantToShowPremiumDailyRewardPopupFromSplashMenu> {
    void InitializeController() override;
    void Reset();

    Task<> Visit(bool fromLoadingMenu, CancellationToken token);
    Task<> Enter(bool fromLoadingMenu, CancellationToken token);
    Task<NextMenu> TakeFirstSteps(CancellationToken token);
    Task<NextMenu> HandleNextAction(CancellationToken token);
    void Leave(MenuType nextMenu);

    void HideBehindPopup(bool hide);
    Task<> WaitWhileAnimating(CancellationToken token) const;

    CancellationTokenSource visit;
    CancellationTokenSource popupAnimation;
    Task<> popupAnimationTask;
    bool hiddenBehindPopup = false;

    InjectAll<IHomeFeature> features;
    Inject<ICurrentMenuStateController> menus;
    Inject<IPopupController> popups;
    Inject<framework::ILoadingCompletedStream> loadingCompleted;
    Inject<levels::ILastUserSaveDataStream> saves;
    Inject<Node> content{"SplashMenu/Content"};
    Inject<Timeline> appear{"SplashMenu/AppearTimeline"};
    Inject<Timeline> appearFromLoading{"SplashMenu/AppearFromLoadingTimeline"};
};

}  // namespace tessary::menus
