/*
 * Holds the state of a home menu visit and of the popup animation that runs beside it. Two token
 * sources keep them apart: a popup can replace a running fade without ending the visit, while
 * Reset cancels both. The features are reached through IHomeFeature alone, so the controller knows
 * none of their classes.
 */
#pragma once

#include "framework/core/controller.h"
#include "framework/startup/startup_signals.h"
#include "levels/user/user_save_data.h"
#include "menus/home/home_feature.h"
#include "menus/home/internal/splash_menu_timelines_service.h"
#include "menus/home/splash_menu_signals.h"
#include "menus/popups/popup_state.h"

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

    Task<> MenuLifeTask(bool fromLoadingMenu, CancellationToken token);
    Task<> OpenMenuHandler(bool fromLoadingMenu, CancellationToken token);
    Task<NextMenu> HandleFirstAction(CancellationToken token);
    // Has no empty result: it goes round until a feature names a menu or the token is cancelled.
    Task<MenuType> MenuLifeHandler(CancellationToken token);
    Task<IHomeFeature*> WaitForAction(CancellationToken token);
    void CloseMenuHandler(MenuType nextMenu);

    void HideBehindPopup(bool hide);
    // Relies on a default-constructed Task counting as completed, as no popup animation has run at
    // first.
    bool IsAnimatingMenu() const { return !popupAnimationTask.IsCompleted(); }
    Task<> WaitUntilOpen(CancellationToken token) const;
    Task<> WaitWhileAnimating(CancellationToken token) const;

    CancellationTokenSource lifeTimeTokenSource;
    CancellationTokenSource popupAnimation;
    // Kept so that the visit can poll it; HideBehindPopup is the one place that assigns it.
    Task<> popupAnimationTask;

    // Iterated in binding order, which decides the first steps and the index in WaitForAction.
    InjectAll<IHomeFeature> features;
    Inject<ICurrentMenuStateController> menus;
    Inject<IPopupController> popups;
    Inject<framework::ILoadingCompletedStream> loadingCompleted;
    Inject<levels::ILastUserSaveDataStream> saves;
    Inject<SplashMenuTimelinesService> timelines;
};

}  // namespace tessary::menus
