/*
 * Tracks whether an ad is being played and passes on whether a rewarded video is ready. Requests
 * and results of both full-screen formats merge into one flag that drives the tap interceptor and
 * IsPlayingAd, while readiness goes into the property shared with the buttons.
 */
#pragma once

#include "ads/ad_streams.h"
#include "framework/core/controller.h"
#include "menus/navigation/menu_state.h"
#include "platform/engine/node.h"
#include "ui/buttons/video_availability.h"

namespace tessary::ads {

/// Keeps taps from the game between the request for an ad and its result.
class RunningAdController final : public AbstractController, public IRunningAdController {
public:
    const IReadOnlyReactiveProperty<bool>& IsPlayingAd() const override { return isPlayingAd; }

private:
    void InitializeController() override {
        // The latest event decides, as nothing is counted: a result of either format clears the
        // flag, so every request needs a result to follow or taps stay blocked.
        Merge(rewardedRequests->To(true), interstitialRequests->To(true), rewardedResults->To(false),
              interstitialResults->To(false))
            .Subscribe([this](bool playing) {
                // The interceptor is switched first, so subscribers to the flag already find it in
                // its new state.
                adClickInterceptorRoot->SetActive(playing);
                // Subscribers are notified even when the value repeats, for example on a second
                // request before a result.
                isPlayingAd.SetAndForceNotify(playing);
            })
            .AddTo(Disposable);
    }

    ReactiveProperty<bool> isPlayingAd;

    Inject<Node> adClickInterceptorRoot{"Foreground/AdClickInterceptorRoot"};
    Inject<IWantToShowRewardedStream> rewardedRequests;
    Inject<IAdRewardedResultStream> rewardedResults;
    Inject<menus::IWantToShowInterstitialStream> interstitialRequests;
    Inject<IAdInterstitialResultStream> interstitialResults;
};

/// Gives every `AdButton` its face, those of screens that are loaded later included.
class AdButtonsController final : public AbstractController {
    void InitializeController() override {
        video->IsRewardedVideoReady().Subscribe([this](bool ready) { availability->Set({ready}); }).AddTo(Disposable);
    }

    Inject<IAdIsRewardedVideoReadyController> video;
    Inject<ReactiveProperty<ui::VideoAvailability>> availability;
};

}  // namespace tessary::ads
