/*
 * Fetches one rewarded video per request and shows it if it is still ready. `adUnitFetched` is set
 * by the fetched event and cleared by the next Fetch, so an old video is not offered while a new
 * one loads. A failed load is not retried here.
 */
#include "ads/adapter/internal/installers.h"
#include "ads/adapter/internal/sdk_callbacks.h"
#include "ads/config/ad_config.h"

namespace tessary::ads {
namespace {

/// Loads a video when asked. When to ask again is the rewarded service's decision.
class AppLovinRewardedController final : public AbstractController, public IAdRewardedService {
public:
    AppLovinRewardedController() : AbstractController(Lifetime::App) {}

    void Fetch() override {
        // Remembered so that a request made before the SDK is usable is carried out once by
        // FetchOnceStarted, however often it was made.
        fetchWanted = true;
        if (!started) return;
        adUnitFetched.clear();
        config->LoadRewarded();
    }

    bool IsReady() const override { return !adUnitFetched.empty() && config->IsRewardedReady(adUnitFetched); }

    void Show(const std::string& placement, const std::string& hash) override {
        // Nothing fetched means a silent return; a fetched video that is no longer ready is
        // reported as skipped.
        if (adUnitFetched.empty()) return;
        if (!IsReady()) return skipped->Skipped(adUnitFetched);
        config->ShowRewarded(adUnitFetched, placement, hash);
    }

private:
    void InitializeController() override {
        fetched->Subscribe([this](const AdRewardedInfo& info) { adUnitFetched = info.AdUnit; }).AddTo(Disposable);
        FetchOnceStarted().Forget();
    }

    Task<> FetchOnceStarted() {
        co_await initialized->WhenUsable(Token());
        started = true;
        if (fetchWanted) Fetch();
    }

    bool started = false;
    bool fetchWanted = false;
    std::string adUnitFetched;

    Inject<IAdConfig> config;
    Inject<AppLovinInitializedStream> initialized;
    Inject<IAdRewardedFetchedStream> fetched;
    Inject<IAdRewardedSkippedStream> skipped;
};

}  // namespace

void BindRewardedAdapter(Container& container) {
    BindController<AppLovinRewardedController, IAdRewardedService>(container);
}

}  // namespace tessary::ads
