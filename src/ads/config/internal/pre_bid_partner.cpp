/*
 * Asks a bidding partner for a price and attaches its answer to the ad unit, where the mediation
 * SDK finds it when it loads. Init starts the partner, the three Request methods decide whether to
 * bid and for which slot, and Bid does the exchange. The caller must await the returned task
 * before it loads, since the task ends only once the answer is attached. An empty task means no
 * bid, and the load can go ahead.
 */
#include "ads/config/internal/pre_bid_partner.h"

#include <stdexcept>

#include "platform/log.h"
#include "platform/tasks/main_thread.h"

namespace tessary::ads {
namespace {

using mediation::AdFormat;
using pre_bid::Slot;
using pre_bid::SlotKind;

constexpr int MediationNetworkCode = 4;
constexpr int SecondsToWaitForPartner = 5;

Slot VideoSlot(std::string id) {
    return {SlotKind::Video, std::move(id), 320, 480};
}

}  // namespace

void AmazonConfig::Init(AdLogLevel logLevel) {
    // The app id is the partner's switch: without one it is not started, and Bid returns early
    // too.
    if (Setting("app_id").empty()) return;
    // The partner takes every option at once, so a level it cannot take leaves it unstarted.
    if (logLevel != AdLogLevel::None && logLevel != AdLogLevel::Debug) throw std::out_of_range("logLevel");
    partner->Start({.AppId = Setting("app_id"),
                    .MediationNetwork = MediationNetworkCode,
                    .TestMode = !settings->IsProduction && settings->IsOn("ads.pre_bid.test_mode"),
                    .Logging = logLevel == AdLogLevel::Debug});
}

Task<> AmazonConfig::RequestInterstitial(std::string adUnit) {
    // The order matters: while the partner is not ready the flag is left alone, so a load that
    // came too early does not use up the one bid.
    if (!CheckInitialized() || !std::exchange(isInterstitialFirstLoad, false)) return {};
    const std::string id = Setting("interstitial_slot");
    const bool video = settings->IsOn("ads.pre_bid.video_interstitial");
    return Bid(AdFormat::Interstitial, std::move(adUnit), video ? VideoSlot(id) : Slot{SlotKind::Interstitial, id});
}

Task<> AmazonConfig::RequestRewardedVideo(std::string adUnit) {
    if (!CheckInitialized() || !std::exchange(isRewardedFirstLoad, false)) return {};
    return Bid(AdFormat::Rewarded, std::move(adUnit), VideoSlot(Setting("rewarded_slot")));
}

Task<> AmazonConfig::RequestBanner(std::string adUnit, BannerFormat overrideSize) {
    if (!partner->IsInitialized()) Log::Warning("Amazon Ads not initialized, waiting a little bit");
    // Waits in steps of one second, five at most, and then goes on without a bid. Unscaled time
    // keeps the wait running while the game is paused.
    for (int waited = 0; waited < SecondsToWaitForPartner && !partner->IsInitialized(); ++waited) {
        co_await Delay(1, life.Token(), TimeMode::Unscaled);
    }
    if (CheckInitialized()) co_await Bid(AdFormat::Banner, std::move(adUnit), BannerSlot(overrideSize));
}

bool AmazonConfig::CheckInitialized() const {
    if (partner->IsInitialized()) return true;
    Log::Warning("Amazon Ads not initialized");
    return false;
}

// The wide slot is used for a 728x90 override, or on a tablet without an override. If no id is set
// for it, the 320x50 slot takes its place.
Slot AmazonConfig::BannerSlot(BannerFormat overrideSize) const {
    const bool wide =
        overrideSize == BannerFormat::Format728X90 || (overrideSize == BannerFormat::None && sdk->IsTablet());
    if (const std::string id = Setting("banner_slot_728x90"); wide && !id.empty())
        return {SlotKind::Banner, id, 728, 90};
    return {SlotKind::Banner, Setting("banner_slot_320x50"), 320, 50};
}

Task<> AmazonConfig::Bid(AdFormat format, std::string adUnit, Slot slot) {
    if (Setting("app_id").empty() || slot.Id.empty()) co_return;
    const bool isBanner = format == AdFormat::Banner;
    // The previous banner request would otherwise keep refreshing beside the new one.
    if (isBanner && bannerAdRequest) partner->StopAutoRefresh(*bannerAdRequest);

    const TaskCompletionSource<pre_bid::Answer> answered;
    // The callback holds its own copy of the completion source, which must share its state with
    // `answered` for the wait below to end.
    const auto settle = [answered](const pre_bid::Answer& answer) { answered.TrySetResult(answer); };
    const auto request = partner->RequestBid(slot, OnMainThread<pre_bid::Answer>(settle, life.Token()));
    if (isBanner) bannerAdRequest = request;

    const pre_bid::Answer answer = co_await answered.Wait(life.Token());
    // The name of the parameter tells the SDK whether the payload is a bid or an error, so a
    // failed request is passed on as well.
    sdk->SetLocalExtraParameter(format, adUnit, answer.Succeeded ? "amazon_ad_response" : "amazon_ad_error",
                                answer.Payload);
}

}  // namespace tessary::ads
