#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What the mediation SDK reported, in our own terms. `ToString` is what the logs print.
namespace tessary::ads {

enum class AdType { Banner = 0, Interstitial = 1, Rewarded = 2, MRec = 3 };
enum class Size { BannerAuto = 0, BannerAdaptive = 1, Banner320X50 = 2, Banner300X250 = 3, Banner728X90 = 4 };
enum class Position { Bottom = 0, BottomLeft = 1, BottomRight = 2, Top = 3, TopLeft = 4, TopRight = 5 };

/// Who served an ad.
struct AdInfo {
    bool HasValue = false;
    std::string AdNetwork{};
    std::string NetworkPlacement{};
    std::string Placement{};
    std::string CreativeIdentifier{};

    std::string ToString() const;
};

/// How the auction went.
struct WaterfallInfo {
    bool HasValue = false;
    std::string Name{};
    std::string TestName{};
    int64_t LatencyMillis = 0;
    /// The number of networks that were tried.
    int64_t Length = 0;
    bool FoundAd = false;

    std::string ToString() const;
};

struct AdUnitInfo {
    std::string AdUnit{};
    ads::AdInfo AdInfo{};
    ads::WaterfallInfo WaterfallInfo{};

    std::string ToString() const;
};
using AdInterstitialInfo = AdUnitInfo;
using AdRewardedInfo = AdUnitInfo;

struct AdBannerInfo : AdUnitInfo {
    /// In density-independent pixels.
    std::optional<int> Height{};

    bool HasHeight() const { return Height.has_value(); }
    int HeightInDp() const { return Height.value_or(0); }
    int HeightInPixel(float dotsPerInch) const;
    std::string ToString() const;
};

template <class Info>
struct AdError {
    Info AdInfo{};
    std::string Error{};
    std::string ErrorInfo{};
    int Code = 0;
    std::string CodeString{};

    std::string ToString() const {
        return "AdInfo: " + AdInfo.ToString() + ", Error: " + Error + ", ErrorInfo: " + ErrorInfo +
               ", Code: " + std::to_string(Code) + ", CodeString: " + CodeString;
    }
};
using AdInterstitialError = AdError<AdInterstitialInfo>;
using AdRewardedError = AdError<AdRewardedInfo>;
using AdBannerError = AdError<AdBannerInfo>;

/// An interstitial has closed or, with an error, could not be displayed.
struct AdInterstitialHidden {
    AdInterstitialInfo Info{};
    std::optional<AdInterstitialError> Error{};

    std::string ToString() const;
};

/// What one impression earned.
struct AppLovinRevenueInfo {
    static constexpr const char* Rewarded = "rewarded";
    static constexpr const char* Interstitial = "interstitial";
    static constexpr const char* Banner = "banner";
    static constexpr const char* MRec = "mrec";

    std::string AdUnit{};
    ads::AdType AdType{};
    std::string NetworkName{};
    std::string NetworkPlacement{};
    std::string Placement{};
    std::string CreativeIdentifier{};
    double Revenue = 0;
    std::string Precision{};

    /// One of the four words above. Throws std::out_of_range for a type that has none.
    std::string AdFormat() const;
    std::string ToString() const;
};

}  // namespace tessary::ads
