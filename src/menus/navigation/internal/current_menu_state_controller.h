#pragma once

#include <set>

#include "ads/ad_streams.h"
#include "backend/web/web_services.h"
#include "framework/core/controller.h"
#include "menus/navigation/menu_requests.h"
#include "platform/sdk/app_monitoring.h"

namespace tessary::menus {

enum class ChangeMenuIntentType {
    OpenAnimationFinished,
    BeginTransition,
    InterstitialFinished,
    CloseAndOpenAnimationFinished
};

struct ChangeMenuIntent {
    /// The menu that the intent is about.
    MenuType State = MenuType::LoadingMenu;
    ChangeMenuIntentType IntentType = ChangeMenuIntentType::BeginTransition;
    bool ShowInterstitial = false;
};

/// The one writer of the menu state: Done, then perhaps an interstitial, then both animations, then Done again.
class CurrentMenuStateController final : public AbstractController,
                                         public ICurrentMenuStateController,
                                         public Emits<IWantToShowInterstitialStream, InterstitialOpportunityMissed> {
public:
    const IReadOnlyReactiveProperty<MenuState>& CurrentMenuState() const override { return currentMenuState; }
    void TransitionToMenu(MenuType menu) override { HandleIntent({menu, ChangeMenuIntentType::BeginTransition}); }

    /// A transition to this menu lasts until its screen reports `OnShown`. Without a screen it lasts one frame.
    void AddScreen(MenuType menu) { screens.insert(menu); }
    void OnShown(MenuType menu);

private:
    void InitializeController() override;
    void Request(const WantToDisplayMenu& request);
    void HandleIntent(const ChangeMenuIntent& intent);
    /// The state as it is, if the intent does not apply to it.
    MenuState NextState(const ChangeMenuIntent& intent);
    /// Reports a missed opportunity when one is wanted and none is ready.
    bool DetermineIfWeShouldTryToDisplayAnInterstitial(bool tryToShow);
    void FinishWithoutScreen();

    ReactiveProperty<MenuState> currentMenuState;
    std::set<MenuType> screens;

    InjectAll<IObservable<WantToDisplayMenu>> requests;
    Inject<ads::IInterstitialAllowedService> interstitialPolicy;
    Inject<ads::IAdIsInterstitialReadyController> interstitial;
    Inject<ads::IAdInterstitialResultStream> interstitialResults;
    Inject<ads::IWantToShowExtraInterstitialStream> extraInterstitials;
    Inject<backend::IInternetAvailableController> internet;
    Inject<IAppMonitoring> monitoring;
};

class CurrentMenuStateStream final : public ICurrentMenuStateStream {
public:
    rx::Source AsSource() const override { return menus->CurrentMenuState().AsSource(); }

private:
    Inject<ICurrentMenuStateController> menus;
};

}  // namespace tessary::menus
