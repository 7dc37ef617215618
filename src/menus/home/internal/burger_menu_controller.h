/*
 * Declares the burger button and its side panel as one feature of the home menu. The home menu
 * waits on the button through `WaitForAction` and, if this feature is the first to complete, calls
 * `HandleAction` for the next menu. The steps of the panel itself are private, and all of them
 * that wait take the caller's token.
 */
#pragma once

#include "menus/home/home_feature.h"
#include "menus/home/splash_menu_signals.h"
#include "menus/links/internal/links_controller.h"
#include "menus/navigation/back_key.h"
#include "menus/popups/popup_state.h"
#include "menus/rating/rate_application.h"
#include "meta/achievements/achievements_waiting.h"
#include "platform/engine/handles.h"
#include "ui/buttons/button.h"

namespace tessary::menus {

/// The home menu's side panel. It is no menu of the state machine: one use of it is one action of the home menu.
class BurgerMenuController final
    : public AbstractController,
      public IHomeFeature,
      public Emits<WantToShowAchievementsPopupFromSplashMenu, WantToRateApplicationFromBurgerMenu> {
    // Has no value for sharing, help, contact or rating, so `BurgerMenuTask` cannot answer with
    // one of these.
    enum class Choice { Close, Achievements, Themes, Options };

    void InitializeController() override;
    // Replaces the default, which does not complete by itself, with a tap on the burger button.
    Task<> WaitForAction(CancellationToken token) override { return burgerButton->OnClickAsync(token); }
    Task<NextMenu> HandleAction(CancellationToken token) override;

    Task<Choice> BurgerMenuTask(CancellationToken token);
    Task<Choice> WaitForChoice(CancellationToken token);
    Task<> SlideTo(double openness, CancellationToken token) const;
    void Reset() const;

    Inject<IWantToBackStream> backKey;
    Inject<IPopupController> popups;
    Inject<LinksController> links;
    Inject<meta::IAchievementsWaitingToBeCollectedStream> achievementsWaiting;

    // The paths from here on must match the node names in the scene.
    Inject<Group> panel{"BurgerMenu/Canvas"};
    Inject<ui::IButton> burgerButton{"SplashMenu/BurgerMenuButton"};
    Inject<Node> badge{"SplashMenu/BurgerMenuButton/Picto"};
    Inject<ui::IButton> closeButton{"BurgerMenu/CloseButton"};
    Inject<ui::IButton> grayBackgroundButton{"BurgerMenu/GrayBackgroundButton"};
    Inject<ui::IButton> achievementsButton{"BurgerMenu/AchievementButton"};
    Inject<ui::IButton> themesButton{"BurgerMenu/ThemeButton"};
    Inject<ui::IButton> optionsButton{"BurgerMenu/OptionsButton"};
    Inject<ui::IButton> inviteFriendsButton{"BurgerMenu/InviteFriends"};
    Inject<ui::IButton> helpButton{"BurgerMenu/HelpButton"};
    Inject<ui::IButton> contactButton{"BurgerMenu/ContactUsButton"};
    Inject<ui::IButton> rateButton{"BurgerMenu/RateTheGame"};
    Inject<Node> consentButton{"BurgerMenu/ChangeConsentButton"};
    Inject<ads::IAdConsent> consent;
};

}  // namespace tessary::menus
