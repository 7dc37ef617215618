/*
 * Maps an ad type to a fixed lower-case word, and a rewarded video's source to whatever EnumName
 * gives for it.
 */
#pragma once

#include <string>

#include "ads/rewarded/rewarded_video.h"
#include "platform/enum_name.h"

// The words by which analytics know ads.
namespace tessary::ads {

namespace AdHelper {

enum class AdType { Interstitial = 0, Banner = 1, RewardedVideo = 2, NativeAds = 3 };

inline std::string GetParameterString(AdType type) {
    switch (type) {
        case AdType::Interstitial: return "interstitial";
        case AdType::Banner: return "banner";
        case AdType::RewardedVideo: return "rewardedvideo";
        case AdType::NativeAds: return "nativeads";
    }
    // Reached only by a value outside the four enumerators, such as a cast 4, which yields an
    // empty string.
    return {};
}

}  // namespace AdHelper

inline std::string GetRewardedVideoTagFromSourceType(RewardedAdSourceType source) {
    return EnumName(source);
}

}  // namespace tessary::ads
