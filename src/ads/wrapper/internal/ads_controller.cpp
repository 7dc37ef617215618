/*
 * Connects the game's permissions and wishes to the three ad services. Wishes are subscribed first
 * and held back, then the start signal initializes the SDK, and the event emitted afterwards
 * switches on the following of permissions. The first permission for a format releases the latest
 * wish held for it.
 */
#include "ads/wrapper/internal/ads_controller.h"

namespace tessary::ads {
namespace {

/// Until the format is first enabled, its latest wish is held back.
template <class T>
Observable<T> OnceEnabled(const IObservable<T>& wishes, const IObservable<>& enabled) {
    // First() matters here: without it, each later permission would repeat the last wish and show
    // an old ad again. Three requests before the first permission lead to one show, and later
    // requests pass straight through, even while the format is disabled.
    return wishes.CombineLatest(enabled.First(), [](const T& wish, Unit) { return wish; });
}

template <class Service>
Subscription Follow(const IObservable<bool>& allowed, Service& service, const Subject<>& enabled) {
    // Service and subject are captured by reference, so both must outlive the subscription.
    return allowed.Subscribe([&service, &enabled](bool isAllowed) {
        // The service is enabled before the signal, because the signal can release a held wish at
        // once, and a Show on a disabled service is skipped.
        service.Enable(isAllowed);
        if (isAllowed) enabled.OnNext();
    });
}

}  // namespace

void OrvanePackageAdsController::InitializeController() {
    OnceEnabled(*interstitialRequests, interstitialEnabled)
        .Subscribe([this] {
            monitoring->LogBreadcrumb("Ads : Interstitial show");
            interstitial->Show("");
        })
        .AddTo(Disposable);
    OnceEnabled(*rewardedRequests, rewardedEnabled)
        .Subscribe([this] {
            monitoring->LogBreadcrumb("Ads : Rewarded show");
            rewarded->Show("", {});
        })
        .AddTo(Disposable);
    OnceEnabled(*bannerVisibility, bannerEnabled)
        .Subscribe([this](bool visible) { ShowBanner(visible); })
        .AddTo(Disposable);

    // Stands after the wish subscriptions, since the enabled subjects do not replay a signal that
    // nobody heard, and before the start signal is followed.
    First().Subscribe([this] { EnableFormats(); }).AddTo(Disposable);
    wantToInitialize->Subscribe([this] { InitializeAds(); }).AddTo(Disposable);
}

void OrvanePackageAdsController::Dispose() {
    // Ending the subscriptions sends no hide, so the banner has to be taken down explicitly.
    banner->HideImmediate();
    AbstractController::Dispose();
}

void OrvanePackageAdsController::InitializeAds() {
    // The id is set before the SDK starts. It is an empty string while the attribution SDK has not
    // started.
    initialization->SetUserId(attribution->ReadAdid());
    {
        // The inner block ends the measured moment before the event goes out, which keeps the
        // subscribers' work out of it.
        const MonitoringMoment moment(*monitoring, "Ads_InitAds");
        initialization->InitializeAds(false);
    }
    Emit(framework::AdInitializedInfo{});
}

void OrvanePackageAdsController::EnableFormats() {
    Follow(*bannerAllowed, *banner, bannerEnabled).AddTo(Disposable);
    Follow(*interstitialAllowed, *interstitial, interstitialEnabled).AddTo(Disposable);
    Follow(*rewardedAllowed, *rewarded, rewardedEnabled).AddTo(Disposable);
}

void OrvanePackageAdsController::ShowBanner(bool visible) const {
    monitoring->LogBreadcrumb(visible ? "Ads : Banner show" : "Ads : Banner hide");
    if (visible) {
        banner->Show(Position::Bottom, std::nullopt);
    } else {
        banner->Hide();
    }
}

}  // namespace tessary::ads
