/*
 * Turns the separate SDK events that may follow a show request into one result. Each request
 * starts a race between success, failure, closing and time-outs, and the first to arrive wins and
 * ends the others. A new request abandons the race still running.
 */
#include "ads/wrapper/internal/result_streams.h"

#include "platform/log.h"

namespace tessary::ads {
namespace {

using framework::ApplicationFocus;

constexpr double Timeout = 8;
/// Some networks report the reward only after the video has closed.
constexpr double LateRewardGrace = 2;

/// An ad takes the app's focus and gives it back. This names the time-out when the first does not happen, or when
/// nothing follows the second.
Observable<std::string> TimeOuts(const IObservable<ApplicationFocus>& focus, const char* format) {
    const auto regained = focus.Where([](const ApplicationFocus& change) { return change.AppHasFocus; });
    const auto lost = focus.Where([](const ApplicationFocus& change) { return !change.AppHasFocus; });
    // Both clocks are unscaled, so they run on while game time is stopped. The second starts with
    // the request and is cancelled once focus is lost, so a long video is not cut off. For
    // example, with focus lost at 1 and regained at 31, the time-out comes at 39 unless a result
    // came earlier.
    return Merge(regained.DelayUnscaled(Timeout).To(std::string("TimeoutAfterGotFocus")),
                 After(Timeout, TimeMode::Unscaled).TakeUntil(lost).To(std::string("TimeoutBeforeLostFocus")))
        .Do([format](const std::string& name) { Log::Info("DEBUG : ad{}{}", format, name); });
}

}  // namespace

Observable<AdInterstitialResultType> AdInterstitialResultStream::Describe() {
    return requests->SelectSwitch([this] { return NextResult(); }).ObserveOnMainThread();
}

Observable<AdInterstitialResultType> AdInterstitialResultStream::NextResult() const {
    using enum AdInterstitialResultType;
    // Closing counts as completed, as an interstitial has no reward to tell the cases apart.
    return Merge(loadFailed->To(Error), hidden->To(Completed), TimeOuts(*focus, "Interstitial").To(Error)).First();
}

Observable<AdRewardedResult> AdRewardedResultStream::Describe() {
    return requests->SelectSwitch([this](RewardedAdSourceType source) { return NextResult(source); })
        .ObserveOnMainThread();
}

Observable<AdRewardedResult> AdRewardedResultStream::NextResult(RewardedAdSourceType source) const {
    using enum AdRewardedResultType;
    const auto earned = [source](const AdRewardedInfo& info) { return AdRewardedResult{source, Completed, {}, info}; };
    // The name of the time-out goes where a failure puts its error code string, so the two can be
    // told apart later.
    const auto timedOut = [source](const std::string& name) { return AdRewardedResult{source, Error, name}; };
    const auto failed = [source](const AdRewardedError& error) {
        return AdRewardedResult{source, Error, error.CodeString, error.AdInfo};
    };
    // Closing is held back by the grace period so that a late reward can still win. A video closed
    // at 30 with its reward at 31 is completed; without a reward it is skipped at 32, before the
    // time-out of a focus regained at 30 would come at 38.
    return Merge(completed->Select(earned), TimeOuts(*focus, "Rewarded").Select(timedOut),
                 Merge(*displayFailed, *loadFailed).Select(failed),
                 hidden->DelayUnscaled(LateRewardGrace).To(AdRewardedResult{source, Skipped}))
        .First();
}

}  // namespace tessary::ads
