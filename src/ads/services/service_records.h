#pragma once

#include "ads/records/ad_records.h"

// What the SDK reported, together with what the game had asked for. `Hash` is a request's impression id, and `Id`
// its number among those that one subscriber has seen.
namespace tessary::ads {

struct InterstitialRequest {
    bool HasValue = false;
    std::string Placement{};
    std::string Hash{};
    int Id = 0;

    std::string ToString() const;
};

struct InterstitialErrorInfo {
    bool HasValue = false;
    std::string ErrorDescription{};
    int ErrorCode = 0;
};

struct InterstitialInfo : AdInterstitialInfo {
    std::string Placement{};
    std::string Hash{};
    InterstitialErrorInfo ErrorInfo{};

    static InterstitialInfo Build(const InterstitialRequest& request, const AdInterstitialInfo& info,
                                  const std::optional<AdInterstitialError>& error = {});
    std::string ToString() const;
};

/// What the game promised; a reward that the SDK names is ignored.
struct Reward {
    int Amount = 0;
    std::string Type{};

    std::string ToString() const;
};

struct RewardedRequest {
    bool HasValue = false;
    std::string Placement{};
    std::string Hash{};
    ads::Reward Reward{};
    int Id = 0;

    std::string ToString() const;
};

struct RewardedInfo : AdRewardedInfo {
    std::string Placement{};
    std::string Hash{};
    ads::Reward Reward{};

    static RewardedInfo Build(const RewardedRequest& request, const AdRewardedInfo& info);
    std::string ToString() const;
};

template <class Info>
struct RequestError {
    Info AdInfo{};
    std::string Error{};

    template <class Request>
    static RequestError Build(const Request& request, const AdError<AdUnitInfo>& error) {
        return {Info::Build(request, error.AdInfo), error.Error};
    }

    std::string ToString() const { return "AdInfo: " + AdInfo.ToString() + ", Error: " + Error; }
};
using InterstitialError = RequestError<InterstitialInfo>;
using RewardedError = RequestError<RewardedInfo>;

}  // namespace tessary::ads
