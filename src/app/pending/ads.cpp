/*
 * Satisfies the ads interfaces with implementations that do nothing, so that features which depend
 * on them can be built and run without ads. State queries answer no, requests are swallowed, and
 * the streams are bound silent.
 */
#include "ads/ad_streams.h"
#include "app/pending/pending.h"

namespace tessary::app::pending {
namespace {

/// No ad is ever ready or allowed, and there is no consent to ask for.
struct NoAds final : ads::IAdIsRewardedVideoReadyController,
                     ads::IAdIsInterstitialReadyController,
                     ads::IRunningAdController,
                     ads::IInterstitialAllowedService,
                     ads::IAdConsent {
    // All three properties return the same object, so a change to it would show in each of them at
    // once. Nothing here writes to it.
    const IReadOnlyReactiveProperty<bool>& IsRewardedVideoReady() const override { return never; }
    const IReadOnlyReactiveProperty<bool>& IsInterstitialReady() const override { return never; }
    const IReadOnlyReactiveProperty<bool>& IsPlayingAd() const override { return never; }
    bool CanShowInterstitialWithConfigKey(std::string_view) const override { return false; }
    bool IsConsentFormApplicable() const override { return false; }
    // Has nothing to update, in keeping with IsConsentFormApplicable returning false.
    void UpdateConsent() override {}

    ReactiveProperty<bool> never;
};

struct NoVideoPlayer final : ads::IRewardedVideoPlayer {
    // The request ends here. IAdRewardedResultStream is bound silent below, so a caller gets no
    // result either.
    void Play(ads::RewardedAdSourceType) override {}
};

}  // namespace

void InstallAds(Container& container) {
    BindStandIn<NoVideoPlayer, ads::IRewardedVideoPlayer>(container);
    BindSilent<ads::IAdInterstitialShownStream>(container);
    BindSilent<ads::IAdBannerLoadedStream>(container);
    BindSilent<ads::IAppLovinAdImpressionStream>(container);
    BindSilent<ads::IAdRewardedResultStream>(container);
    BindSilent<ads::IAdInterstitialResultStream>(container);
    BindSilent<ads::IWantToShowRewardedStream>(container);
    BindSilent<ads::IWantToShowExtraInterstitialStream>(container);
    // The implementation is named first and its interfaces after it, the reverse of the call in
    // button_stand_in.cpp.
    BindStandIn<NoAds, ads::IAdIsRewardedVideoReadyController, ads::IAdIsInterstitialReadyController,
                ads::IRunningAdController, ads::IInterstitialAllowedService, ads::IAdConsent>(container);
}

}  // namespace tessary::app::pending
