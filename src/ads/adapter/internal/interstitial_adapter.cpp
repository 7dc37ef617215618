/*
 * Runs the load cycle of interstitials: load, remember the ad unit once cached, show on request,
 * and load again after the ad has closed. `loadedUnit` is the shared state; it is empty from the
 * start of a load until the cached event, and the ad counts as ready only while it is set. Failed
 * loads are retried after a growing back-off, and nothing loads before the SDK is usable.
 */
#include "ads/adapter/internal/installers.h"
#include "ads/adapter/internal/sdk_callbacks.h"
#include "ads/config/ad_config.h"
#include "ads/internal/app_timers.h"

namespace tessary::ads {
namespace {

/// Keeps one interstitial loaded for as long as that is enabled.
class AppLovinInterstitialController final : public AbstractController, public IAdInterstitialService {
public:
    AppLovinInterstitialController() : AbstractController(Lifetime::App) {}

    void Show(const std::string& placement, const std::string& hash) override {
        // The reported unit is empty if nothing was loaded.
        if (!IsAdReadyToShow()) return skipped->Skipped(loadedUnit);
        config->ShowInterstitial(loadedUnit, placement, hash);
    }

    void Enabled(bool enabled) override {
        // Repeating the same value does not reload. Switching off also goes through Load, which
        // then only forgets the loaded unit.
        if (std::exchange(isEnabled, enabled) != enabled) Load();
    }

    bool IsAdReadyToShow() const override { return !loadedUnit.empty() && config->IsInterstitialReady(loadedUnit); }

private:
    void InitializeController() override {
        cached
            ->Subscribe([this](const AdInterstitialInfo& info) {
                // A success makes the next failure start again from the first delay.
                backOff.Reset();
                loadedUnit = info.AdUnit;
            })
            .AddTo(Disposable);
        loadFailed->Subscribe([this] { retry.Start(backOff.NextDelay(), [this] { Load(); }, Token()); })
            .AddTo(Disposable);
        // Failed displays arrive on this stream as well, so they too lead to a new load.
        hidden->Subscribe([this] { reload.Start(ReloadDelay, [this] { Load(); }, Token()); }).AddTo(Disposable);
        LoadOnceStarted().Forget();
    }

    Task<> LoadOnceStarted() {
        co_await initialized->WhenUsable(Token());
        started = true;
        Load();
    }

    void Load() {
        // Enabled may come before the start; its flag is kept, and LoadOnceStarted calls this
        // again.
        if (!started) return;
        loadedUnit.clear();
        if (isEnabled) config->LoadInterstitial();
    }

    bool started = false;
    bool isEnabled = false;
    std::string loadedUnit;
    RetryBackOff backOff;
    RestartableTimer retry;
    RestartableTimer reload;

    Inject<IAdConfig> config;
    Inject<AppLovinInitializedStream> initialized;
    Inject<IAdInterstitialCachedStream> cached;
    Inject<IAdInterstitialErrorStream> loadFailed;
    Inject<IAdInterstitialHiddenStream> hidden;
    Inject<IAdInterstitialSkippedStream> skipped;
};

}  // namespace

void BindInterstitialAdapter(Container& container) {
    BindController<AppLovinInterstitialController, IAdInterstitialService>(container);
}

}  // namespace tessary::ads
