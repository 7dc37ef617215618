/*
 * Publishes the game's requests for a rewarded video, passes them to the ad adapter and keeps a
 * video loading. Show only puts a request on the stream; the subscription made in
 * InitializeController hands it to the adapter, while the bindings at the end pair that same
 * stream with the adapter's answers. Loads go through FetchAfter, started by the first Enable and
 * then by a failed load, a failed display or a closed video.
 */
#include "ads/adapter/ad_adapter.h"
#include "ads/internal/app_timers.h"
#include "ads/services/ad_services.h"
#include "ads/services/internal/request_matching.h"
#include "platform/guid.h"

namespace tessary::ads {
namespace {

using ShowRewardedStream = ShowStream<IShowRewardedStream>;

class RewardedController final : public AbstractController, public IRewardedService {
public:
    RewardedController() : AbstractController(Lifetime::App) {}

    void Show(const std::string& placement, const Reward& reward) override {
        const std::string impressionId = NewGuid();
        Log::Info("Show rewarded impression_id " + impressionId);
        // The impression id lands in Hash, which the adapter receives below; Id keeps its default
        // of 0.
        requests->OnNext({true, placement, impressionId, reward});
    }

    void Enable(bool enabled) override {
        isEnabled = enabled;
        // The test of enabled comes first, so an early Enable(false) does not use up the one first
        // load.
        if (enabled && !std::exchange(wasEverEnabled, true)) FetchAfter(FrameLoop::StepSeconds, firstFetch);
    }

private:
    void InitializeController() override {
        // The retry delay comes from backOff, which a successful fetch resets; the two other
        // reloads use the fixed ReloadDelay.
        loadFailed->Subscribe([this] { FetchAfter(backOff.NextDelay(), afterFailedLoad); }).AddTo(Disposable);
        displayFailed->Subscribe([this] { FetchAfter(ReloadDelay, afterFailedDisplay); }).AddTo(Disposable);
        hidden->Subscribe([this] { FetchAfter(ReloadDelay, afterClose); }).AddTo(Disposable);
        fetched->Subscribe([this] { backOff.Reset(); }).AddTo(Disposable);
        requests->Subscribe([this](const RewardedRequest& request) { adapter->Show(request.Placement, request.Hash); })
            .AddTo(Disposable);
    }

    void FetchAfter(double seconds, RestartableTimer& timer) {
        // The flag is read when the timer fires, not when it starts, so a load that comes due
        // while videos are disabled is dropped.
        const auto fetch = [this] {
            if (isEnabled) adapter->Fetch();
        };
        timer.Start(seconds, fetch, Token());
    }

    bool isEnabled = false;
    bool wasEverEnabled = false;
    RetryBackOff backOff;
    RestartableTimer firstFetch;
    RestartableTimer afterFailedLoad;
    RestartableTimer afterFailedDisplay;
    RestartableTimer afterClose;

    Inject<IAdRewardedService> adapter;
    Inject<IAdRewardedFetchErrorStream> loadFailed;
    Inject<IAdRewardedErrorStream> displayFailed;
    Inject<IAdRewardedHiddenStream> hidden;
    Inject<IAdRewardedFetchedStream> fetched;
    Inject<ShowRewardedStream> requests;
};

}  // namespace

void AdServicesInstaller::InstallRewardedBindings(Container& container) {
    using Requests = IShowRewardedStream;
    using enum RepeatedCallback;
    BindController<RewardedController, IRewardedService>(container);
    container.Bind<ShowRewardedStream>().As<Requests>();
    BindRequestResults<IRewardedErrorStream, Requests, IAdRewardedErrorStream>(
        container, RewardedError::Build<RewardedRequest>, Ignore);
    BindRequestResults<IRewardedShownStream, Requests, IAdRewardedShownStream>(container, RewardedInfo::Build, Ignore);
    BindRequestResults<IRewardedHiddenStream, Requests, IAdRewardedHiddenStream>(container, RewardedInfo::Build,
                                                                                 Ignore);
    // A repeated completed callback is bound with Warn, the other three results with Ignore.
    BindRequestResults<IRewardedCompletedStream, Requests, IAdRewardedCompletedStream>(container, RewardedInfo::Build,
                                                                                       Warn);
    BindStream<FetchedStream<IRewardedFetchedStream, IAdRewardedFetchedStream>>(container);
}

}  // namespace tessary::ads
