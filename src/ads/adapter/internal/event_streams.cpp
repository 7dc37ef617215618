/*
 * Receives each SDK event from SdkCallbacks, converts it, and emits it on the stream that matches
 * its format and callback. Paid impressions are taken out first, whatever their format; the rest
 * go to one sorter per format. The sorters keep no state, so the order of the emitted values is
 * that of the callbacks. The skipped streams stand apart: the interstitial and rewarded adapters
 * feed them directly when they refuse to show an ad. The installer at the end binds all of these
 * along with the SDK listener and the initialized stream.
 */
#include "ads/adapter/internal/converter.h"
#include "ads/adapter/internal/installers.h"
#include "ads/adapter/internal/sdk_callbacks.h"
#include "platform/device/display.h"

namespace tessary::ads {
namespace {

using namespace AppLovinConverter;
using mediation::AdFormat;
using mediation::Event;
using enum mediation::Callback;

/// Sorts the SDK's callbacks into the streams of the contract.
class AppLovinEventStreams final
    : public AbstractController,
      public Emits<IAdInterstitialCachedStream, IAdInterstitialErrorStream, IAdInterstitialShownStream,
                   IAdInterstitialClickedStream, IAdInterstitialHiddenStream, IAdRewardedFetchedStream,
                   IAdRewardedFetchErrorStream, IAdRewardedShownStream, IAdRewardedErrorStream,
                   IAdRewardedClickedStream, IAdRewardedCompletedStream, IAdRewardedHiddenStream, IAdBannerLoadedStream,
                   IAdBannerErrorStream, IAdBannerClickedStream, IAppLovinAdImpressionStream> {
    void InitializeController() override {
        callbacks->Subscribe([this](const Event& event) { Sort(event); }).AddTo(Disposable);
    }

    void Sort(const Event& event) const {
        // Must come before the format checks, since the sorters below drop RevenuePaid and the
        // revenue would be lost.
        if (event.Callback == RevenuePaid) {
            Emit<IAppLovinAdImpressionStream>(CreateRevenueInfo(event));
        } else if (event.Format == AdFormat::Interstitial) {
            SortInterstitial(event);
        } else if (event.Format == AdFormat::Rewarded) {
            SortRewarded(event);
        } else if (event.Format == AdFormat::Banner) {
            // Any other format, such as MRec, falls through and is ignored apart from its revenue.
            SortBanner(event);
        }
    }

    void SortInterstitial(const Event& event) const {
        // The conversion runs before the switch, so a waterfall with an unknown load state throws
        // even when the callback itself would be ignored.
        const AdInterstitialInfo info = CreateAdUnitInfo(event);
        switch (event.Callback) {
            case Loaded: return Emit<IAdInterstitialCachedStream>(info);
            case LoadFailed: return Emit<IAdInterstitialErrorStream>(CreateAdError<AdInterstitialInfo>(event));
            case Displayed: return Emit<IAdInterstitialShownStream>(info);
            // A failed display ends the attempt just as closing does, so it is emitted as hidden,
            // with the error attached. The interstitial adapter then reloads in both cases by
            // listening to that one stream.
            case DisplayFailed:
                return Emit<IAdInterstitialHiddenStream>({info, CreateAdError<AdInterstitialInfo>(event)});
            case Clicked: return Emit<IAdInterstitialClickedStream>(info);
            case Hidden: return Emit<IAdInterstitialHiddenStream>({info});
            default: return;
        }
    }

    void SortRewarded(const Event& event) const {
        const AdRewardedInfo info = CreateAdUnitInfo(event);
        switch (event.Callback) {
            case Loaded: return Emit<IAdRewardedFetchedStream>(info);
            case LoadFailed: return Emit<IAdRewardedFetchErrorStream>(CreateAdError<AdRewardedInfo>(event));
            case Displayed: return Emit<IAdRewardedShownStream>(info);
            // Unlike an interstitial, a failed rewarded display gets its own stream and produces
            // no hidden value here.
            case DisplayFailed: return Emit<IAdRewardedErrorStream>(CreateAdError<AdRewardedInfo>(event));
            case Clicked: return Emit<IAdRewardedClickedStream>(info);
            case RewardReceived: return Emit<IAdRewardedCompletedStream>(info);
            case Hidden: return Emit<IAdRewardedHiddenStream>(info);
            default: return;
        }
    }

    void SortBanner(const Event& event) const {
        const AdUnitInfo info = CreateAdUnitInfo(event);
        switch (event.Callback) {
            case Loaded:
                // The height follows from the size the banner service reports at this moment, not
                // from the event.
                return Emit<IAdBannerLoadedStream>(
                    {info, GetBannerHeight(banner->GetSize(), display->DotsPerInch(), *sdk)});
            case LoadFailed: return Emit<IAdBannerErrorStream>(CreateAdError<AdBannerInfo>(event));
            case Clicked: return Emit<IAdBannerClickedStream>({info});
            default: return;
        }
    }

    Inject<IObservable<Event>> callbacks;
    Inject<mediation::IAdMediationSdk> sdk;
    // The banner adapter in turn injects the loaded stream emitted here, so the two depend on each
    // other.
    Inject<IAdBannerService> banner;
    Inject<IDisplay> display;
};

// A subject behind either skipped interface: whoever injects the interface can both report a
// refusal and listen for one.
template <class Interface>
class SkippedStream final : public Interface {
public:
    // Only the ad unit is filled in; the ad and waterfall parts keep their defaults. The unit may
    // be empty when no interstitial was loaded.
    void Skipped(const std::string& adUnit) override { skipped.OnNext({adUnit}); }
    rx::Source AsSource() const override { return skipped.AsSource(); }

private:
    Subject<AdUnitInfo> skipped;
};

}  // namespace

void BindAdapterEventStreams(Container& container) {
    BindController<SdkCallbacks>(container);
    BindController<AppLovinInitializedStream, IAdInitializedStream>(container);
    BindController<AppLovinEventStreams>(container);
    BindStream<SkippedStream<IAdInterstitialSkippedStream>, IAdInterstitialSkippedStream>(container);
    BindStream<SkippedStream<IAdRewardedSkippedStream>, IAdRewardedSkippedStream>(container);
}

}  // namespace tessary::ads
