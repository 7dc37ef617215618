#pragma once

#include <limits>

#include "ads/ad_streams.h"
#include "ads/wrapper/fetch_permissions.h"
#include "framework/application/application_focus.h"
#include "framework/core/controller.h"
#include "framework/startup/startup_signals.h"
#include "levels/catalogue/game_configuration.h"
#include "levels/config/config_values.h"
#include "levels/user/user_save_data.h"
#include "platform/device/display.h"
#include "platform/engine/services.h"

namespace tessary::ads {

/// Paces interstitials. One is allowed when enough chances have passed since the last, by the player's progress,
/// and enough time since the last ad of either kind.
class InterstitialAllowedController final : public AbstractController,
                                            public IInterstitialAllowedService,
                                            public InterstitialFetchingIsAllowed {
public:
    static constexpr const char* ShowInterstitialAttemptKey = "ShowInterstitialAttempt";

    bool CanShowInterstitialWithConfigKey(std::string_view key) const override;
    /// Counts as an attempt, whatever the answer.
    bool CanShowInterstitial() const;

    rx::Source AsSource() const override { return fetchingAllowed.AsSource(); }

private:
    void InitializeController() override;
    void RefreshFetchingAllowed();
    int CurrentStep() const;

    double lastShowTime = std::numeric_limits<double>::lowest();
    double lastRewardedCompletedTime = std::numeric_limits<double>::lowest();
    ReactiveProperty<int> lastLevelIndex;
    ReactiveProperty<bool> fetchingAllowed;

    Inject<IAdInterstitialResultStream> interstitialResults;
    Inject<IAdRewardedResultStream> rewardedResults;
    Inject<levels::ILastUserSaveDataStream> saves;
    Inject<levels::IGameConfigurationStream> catalogues;
    Inject<levels::IConfigValuesService> config;
    Inject<framework::ILoadingCompletedStream> loadingCompleted;
    Inject<HasBeenFetchedThisSession<AdType::Interstitial>> session;
};

/// Asks for an interstitial when the player comes back to the app, or leaves it lying. Both are off by default.
class ExtraInterstitialController final : public AbstractController, public Emits<IWantToShowExtraInterstitialStream> {
    void InitializeController() override;
    bool IsComingBack(const framework::ApplicationFocus& change) const;
    Observable<> IdleStretches() const;

    Inject<InterstitialAllowedController> policy;
    Inject<IAdInterstitialResultStream> interstitialResults;
    Inject<levels::IConfigValuesService> config;
    Inject<framework::ILoadingCompletedStream> loadingCompleted;
    Inject<IObservable<framework::ApplicationFocus>> focus;
    Inject<IApplication> application;
    Inject<IInput> input;
    Inject<IDisplay> display;
};

}  // namespace tessary::ads
