/*
 * Joins an SDK report with the request that it answers, so that placement, hash and promised
 * reward travel with the ad's data, and turns the records into text.
 */
#include "ads/services/service_records.h"

#include "platform/text/format.h"

namespace tessary::ads {

std::string InterstitialRequest::ToString() const {
    return Format("HasValue: {0}, Placement: {1}, Id: {2}, Hash: {3}", HasValue, Placement, Id, Hash);
}

InterstitialInfo InterstitialInfo::Build(const InterstitialRequest& request, const AdInterstitialInfo& info,
                                         const std::optional<AdInterstitialError>& error) {
    // The braces fill the base record first, then the fields in declared order. Without an error,
    // ErrorInfo keeps HasValue false, an empty text and code 0.
    return {info, request.Placement, request.Hash,
            error ? InterstitialErrorInfo{true, error->Error, error->Code} : InterstitialErrorInfo{}};
}

std::string InterstitialInfo::ToString() const {
    return Format("AdUnit: {0}, Placement: {1}, AdInfo: {2}, WaterfallInfo: {3}, ErrorInfo: {4}", AdUnit, Placement,
                  AdInfo, WaterfallInfo, "Ad.Services.Interstitial.InterstitialErrorInfo");
}

std::string Reward::ToString() const {
    return Format("Amount: {0}, Type: {1}", Amount, Type);
}

std::string RewardedRequest::ToString() const {
    return Format("HasValue: {0}, Placement: {1}, Reward: {2}, Id: {3}, Hash: {4}", HasValue, Placement, Reward, Id,
                  Hash);
}

RewardedInfo RewardedInfo::Build(const RewardedRequest& request, const AdRewardedInfo& info) {
    // Placement and Hash are both strings, so swapping them would still compile; the order must
    // follow the struct.
    return {info, request.Placement, request.Hash, request.Reward};
}

std::string RewardedInfo::ToString() const {
    return Format("AdUnit: {0}, Placement: {1}, Hash: {2}, Reward: {3}, AdInfo: {4}, WaterfallInfo: {5}", AdUnit,
                  Placement, Hash, Reward, AdInfo, WaterfallInfo);
}

}  // namespace tessary::ads
