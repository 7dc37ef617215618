/*
 * Stateless conversions from the mediation SDK's records to the game's own. The ad unit conversion
 * builds on those for ad and waterfall, and absent records become default values instead of
 * errors. The banner height is worked out here too, from the size, the screen density and what the
 * SDK says of the device.
 */
#include "ads/adapter/internal/converter.h"

#include <algorithm>
#include <stdexcept>

namespace tessary::ads::AppLovinConverter {

AdType TypeOf(mediation::AdFormat format) {
    switch (format) {
        case mediation::AdFormat::Banner: return AdType::Banner;
        case mediation::AdFormat::Interstitial: return AdType::Interstitial;
        case mediation::AdFormat::Rewarded: return AdType::Rewarded;
        case mediation::AdFormat::MRec: return AdType::MRec;
    }
    throw std::out_of_range("format");
}

AdInfo CreateAdInfo(const std::optional<mediation::Ad>& info) {
    if (!info) return {};
    return {true, info->NetworkName, info->NetworkPlacement, info->Placement, info->CreativeIdentifier};
}

WaterfallInfo CreateWaterfallInfo(const std::optional<mediation::Waterfall>& info) {
    using enum mediation::LoadState;
    if (!info) return {};
    const auto loaded = std::ranges::count(info->Networks, Loaded);
    const auto tried = loaded + std::ranges::count(info->Networks, Failed);
    // Each network must be in one of the three known states. With one loaded, two failed and one
    // not attempted, tried is 3, and 3 + 1 matches the four networks; Length is then 3 and FoundAd
    // true.
    if (tried + std::ranges::count(info->Networks, NotAttempted) != std::ssize(info->Networks))
        throw std::out_of_range("LoadState");
    return {.HasValue = true,
            .Name = info->Name == "Default Waterfall" ? "" : info->Name,
            .TestName = info->TestName == "Control" ? "" : info->TestName,
            .LatencyMillis = info->LatencyMillis,
            .Length = tried,
            .FoundAd = loaded > 0};
}

AdUnitInfo CreateAdUnitInfo(const mediation::Event& event) {
    // An event without an ad, such as a failed load, still carries its ad unit and the waterfall
    // of its error.
    if (!event.Ad) return {event.AdUnit, {}, CreateWaterfallInfo(event.Error.Waterfall)};
    return {event.Ad->AdUnit, CreateAdInfo(event.Ad), CreateWaterfallInfo(event.Ad->Waterfall)};
}

AppLovinRevenueInfo CreateRevenueInfo(const mediation::Event& event) {
    // The event must hold an ad; otherwise value() throws std::bad_optional_access.
    const mediation::Ad& ad = event.Ad.value();
    return {ad.AdUnit,    TypeOf(event.Format),  ad.NetworkName, ad.NetworkPlacement,
            ad.Placement, ad.CreativeIdentifier, ad.Revenue,     ad.RevenuePrecision};
}

int GetBannerHeight(Size size, double dotsPerInch, const mediation::IAdMediationSdk& sdk) {
    // Converts a height at 160 dots per inch to pixels and drops the fraction: 50 at 420 dpi is
    // 131.25, so 131.
    const auto scaled = [&](int height) { return static_cast<int>(dotsPerInch * height / 160); };
    switch (size) {
        case Size::BannerAuto: return scaled(sdk.IsTablet() ? 90 : 50);
        // Taken from the SDK without scaling by dotsPerInch.
        case Size::BannerAdaptive: return static_cast<int>(sdk.AdaptiveBannerHeight());
        case Size::Banner320X50: return scaled(50);
        case Size::Banner300X250: return scaled(250);
        case Size::Banner728X90: return scaled(90);
    }
    throw std::out_of_range("bannerSize");
}

}  // namespace tessary::ads::AppLovinConverter
