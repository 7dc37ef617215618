/*
 * Keeps a property per full-screen format that tells whether an ad could be shown now. The base
 * class merges three sources, a regular poll of the SDK, load events and show requests, and
 * combines the outcome with the state of the connection. The derived classes supply the three
 * sources and publish the property under their own interface.
 */
#pragma once

#include "ads/ad_streams.h"
#include "ads/adapter/ad_adapter.h"
#include "ads/config/ad_config.h"
#include "backend/web/web_services.h"
#include "framework/core/controller.h"
#include "framework/startup/startup_signals.h"
#include "menus/navigation/menu_state.h"

namespace tessary::ads {

/// An ad is ready while one is loaded and the phone is online. A loaded ad can expire without notice, hence the poll.
class ReadinessController : public AbstractController {
protected:
    // Called on each poll, so it should answer at once and change nothing.
    virtual bool AskSdk() const = 0;
    virtual Observable<> Loads() const = 0;
    virtual Observable<> Requests() const = 0;

    ReactiveProperty<bool> ready;

private:
    static constexpr double PollInterval = 2;

    void InitializeController() override {
        // Polling waits for the ads to be initialized, and First() keeps a repeated event from
        // starting a second poll.
        initialized->First().Subscribe([this] { Watch(); }).AddTo(Disposable);
    }

    void Watch() {
        // StartWith makes the first question immediate; otherwise nothing would be known until one
        // interval had passed.
        const auto polled = Interval(PollInterval).StartWith({}).Select([this] { return AskSdk(); });
        // Events correct the answer between polls. With polls at 2 and 4, a request at 3 makes the
        // property false at 3, and the poll at 4 replaces that with the SDK's own answer. Going
        // offline gives false whatever the SDK says, and coming back restores the latest answer
        // without a new poll.
        Merge(polled, Loads().To(true), Requests().To(false))
            .CombineLatest(internet->InternetAvailable(), std::logical_and())
            .Subscribe([this](bool isReady) { ready.Set(isReady); })
            .AddTo(Disposable);
    }

    Inject<IObservable<framework::AdInitializedInfo>> initialized;
    Inject<backend::IInternetAvailableController> internet;
};

class IsInterstitialReadyController final : public ReadinessController, public IAdIsInterstitialReadyController {
public:
    const IReadOnlyReactiveProperty<bool>& IsInterstitialReady() const override { return ready; }

private:
    bool AskSdk() const override { return config->IsInterstitialReady(config->InterstitialAdUnit()); }
    Observable<> Loads() const override { return cached->AsUnit(); }
    Observable<> Requests() const override { return *requests; }

    Inject<IAdConfig> config;
    Inject<IAdInterstitialCachedStream> cached;
    Inject<menus::IWantToShowInterstitialStream> requests;
};

class IsRewardedVideoReadyController final : public ReadinessController, public IAdIsRewardedVideoReadyController {
public:
    const IReadOnlyReactiveProperty<bool>& IsRewardedVideoReady() const override { return ready; }

private:
    bool AskSdk() const override { return adapter->IsReady(); }
    Observable<> Loads() const override { return fetched->AsUnit(); }
    // The request carries the source of the ad, which has no meaning here and is dropped.
    Observable<> Requests() const override { return requests->AsUnit(); }

    Inject<IAdRewardedService> adapter;
    Inject<IAdRewardedFetchedStream> fetched;
    Inject<IWantToShowRewardedStream> requests;
};

}  // namespace tessary::ads
