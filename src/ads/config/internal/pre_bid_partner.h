#pragma once

#include "ads/config/ad_config.h"
#include "platform/sdk/pre_bid.h"
#include "platform/settings.h"

namespace tessary::ads {

/// Puts the partner's bid into the auction of the banner, and of the first interstitial and the first video.
/// A partner that has not started never holds a load back.
class AmazonConfig final : public ExternalPartnerConfig {
public:
    void Init(AdLogLevel logLevel) override;
    Task<> RequestBanner(std::string adUnit, BannerFormat overrideSize) override;
    Task<> RequestInterstitial(std::string adUnit) override;
    Task<> RequestRewardedVideo(std::string adUnit) override;

private:
    std::string Setting(const std::string& name) const { return settings->Get("ads.pre_bid." + name); }
    bool CheckInitialized() const;
    pre_bid::Slot BannerSlot(BannerFormat overrideSize) const;
    Task<> Bid(mediation::AdFormat format, std::string adUnit, pre_bid::Slot slot);

    bool isInterstitialFirstLoad = true;
    bool isRewardedFirstLoad = true;
    std::optional<pre_bid::IPreBidSdk::RequestId> bannerAdRequest;
    CancellationTokenSource life{Lifetime::App};

    Inject<pre_bid::IPreBidSdk> partner;
    Inject<mediation::IAdMediationSdk> sdk;
    Inject<Settings> settings;
};

}  // namespace tessary::ads
