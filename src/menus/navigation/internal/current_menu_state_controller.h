#pragma once

#include <set>

#include "ads/ad_streams.h"
#include "backend/web/web_services.h"
#include "framework/core/controller.h"
#include "menus/navigation/menu_requests.h"
#include "platform/sdk/app_monitoring.h"

namespace tessary::menus {

/// The one writer of the menu state: Done, then perhaps an interstitial, then both animations, then Done again.
class CurrentMenuStateController final : public AbstractController,
                                         public ICurrentMenuStateController,
                                         public Emits<IWantToShowInterstitialStream, InterstitialOpportunityMissed> {
public:
    const IReadOnlyReactiveProperty<MenuState>& CurrentMenuState() const override { return state; }
    void TransitionToMenu(MenuType menu) override { BeginTransition({menu}); }

    /// A transition to this menu lasts until its screen reports `OnShown`. Without a screen it lasts one frame.
    void AddScreen(MenuType menu) { screens.insert(menu); }
    void OnShown(MenuType menu);

private:
    void InitializeController() override;
    void BeginTransition(const WantToDisplayMenu& request);
    void OnInterstitialFinished();
    /// Reports a missed opportunity when none is ready.
    bool CheckInterstitialReady();
    void Enter(TransitionState transition);
    void Enter(const MenuState& next);
    void FinishWithoutScreen();

    ReactiveProperty<MenuState> state;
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
