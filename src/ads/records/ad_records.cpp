/*
 * Turns the ad records into log text and derives two values from them: a banner's height in pixels
 * and the format word of a revenue record. The larger records print the smaller ones inside them,
 * so an empty part shows up as the Absent text within the longer line.
 */
#include "ads/records/ad_records.h"

#include <cmath>
#include <stdexcept>

#include "platform/text/format.h"

namespace tessary::ads {
namespace {

constexpr const char* Absent = "HasValue: False";

}  // namespace

std::string AdInfo::ToString() const {
    if (!HasValue) return Absent;
    return Format("AdNetwork: {0}, NetworkPlacement: {1}, Placement: {2}, CreativeIdentifier: {3}", AdNetwork,
                  NetworkPlacement, Placement, CreativeIdentifier);
}

std::string WaterfallInfo::ToString() const {
    if (!HasValue) return Absent;
    return Format("Name: {0}, TestName: {1}, FoundAd: {2}, LatencyMillis: {3}, Length: {4}", Name, TestName, FoundAd,
                  LatencyMillis, Length);
}

std::string AdUnitInfo::ToString() const {
    return Format("AdUnit: {0}, WaterfallInfo: {1}, AdInfo: {2}", AdUnit, WaterfallInfo, AdInfo);
}

int AdBannerInfo::HeightInPixel(float dotsPerInch) const {
    // With a density of zero the dp height is returned unchanged, where the formula would give 0.
    if (dotsPerInch == 0) return HeightInDp();
    // One dp is one pixel at 160 dots per inch. A height of 50 gives 100 at 320, and 51.56 at 165,
    // which is rounded up to 52 so that the banner is not cut short.
    return static_cast<int>(std::ceil(dotsPerInch * static_cast<float>(HeightInDp()) / 160));
}

// This hides the base version and does not override it, so a call through an AdUnitInfo reference
// leaves the height out. An absent height prints as nothing, not as 0.
std::string AdBannerInfo::ToString() const {
    return Format("AdUnit: {0}, height: {1}, WaterfallInfo: {2}, AdInfo: {3}", AdUnit,
                  Height ? std::to_string(*Height) : "", WaterfallInfo, AdInfo);
}

std::string AdInterstitialHidden::ToString() const {
    return Format("({0}, {1})", Info, Error ? Error->ToString() : "");
}

std::string AppLovinRevenueInfo::AdFormat() const {
    switch (AdType) {
        case ads::AdType::Banner: return Banner;
        case ads::AdType::Interstitial: return Interstitial;
        case ads::AdType::Rewarded: return Rewarded;
        case ads::AdType::MRec: return MRec;
    }
    // Reached only by a value outside the enum, such as one cast from an integer.
    throw std::out_of_range("AdType");
}

std::string AppLovinRevenueInfo::ToString() const {
    return Format(
        "AdUnit: {0}, AdFormat: {1},NetworkName: {2}, NetworkPlacement: {3}, Placement: {4}, "
        "CreativeIdentifier: {5}, Revenue: {6}, Precision: {7}",
        AdUnit, AdFormat(), NetworkName, NetworkPlacement, Placement, CreativeIdentifier, Revenue, Precision);
}

}  // namespace tessary::ads
