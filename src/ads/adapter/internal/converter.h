#pragma once

#include "ads/records/ad_records.h"
#include "platform/sdk/ad_mediation.h"

/// From the SDK's records to ours. A value that the SDK does not define throws std::out_of_range.
namespace tessary::ads::AppLovinConverter {

AdType TypeOf(mediation::AdFormat format);
AdInfo CreateAdInfo(const std::optional<mediation::Ad>& info);
WaterfallInfo CreateWaterfallInfo(const std::optional<mediation::Waterfall>& info);
AdUnitInfo CreateAdUnitInfo(const mediation::Event& event);
AppLovinRevenueInfo CreateRevenueInfo(const mediation::Event& event);
int GetBannerHeight(Size size, double dotsPerInch, const mediation::IAdMediationSdk& sdk);

template <class Info>
AdError<Info> CreateAdError(const mediation::Event& event) {
    const mediation::Error& error = event.Error;
    return {Info{CreateAdUnitInfo(event)}, error.Message, error.LoadFailureInfo, error.Code,
            error.CodeName.empty() ? std::to_string(error.Code) : error.CodeName};
}

}  // namespace tessary::ads::AppLovinConverter
