/*
 * Decides when interstitials may load and show, and asks for extra ones when the player returns or
 * is idle. Ad results and save data feed the timestamps, the stored attempt counter and the level
 * index that CanShowInterstitial checks. The extra controller consults that policy for a return to
 * the app, while an idle stretch emits its request without asking it.
 */
#include "ads/policy/internal/interstitial_policy.h"

#include "levels/config/default_config_keys.h"
#include "platform/storage/preference_store.h"

namespace tessary::ads {
namespace {

using namespace levels::DefaultConfigKeys;
using framework::ApplicationFocus;

double RealTime() {
    // Unscaled time keeps the delays in real seconds even when the game's own clock is slowed or
    // paused.
    return FrameLoop::Current().Time(TimeMode::Unscaled);
}

}  // namespace

void InterstitialAllowedController::InitializeController() {
    interstitialResults
        ->Where([](AdInterstitialResultType result) { return result == AdInterstitialResultType::Completed; })
        .Subscribe([this] {
            // Only a completed interstitial restarts the count. After a failed one the attempts
            // keep adding up, so the step stays reached.
            PrefsHelper::SetAndSaveInt(ShowInterstitialAttemptKey, 0);
            lastShowTime = RealTime();
        })
        .AddTo(Disposable);
    // The timestamp is set two frames late, so a check made in the same frame as the reward still
    // sees the older time.
    rewardedResults
        ->Where([](const AdRewardedResult& result) { return result.ResultType == AdRewardedResultType::Completed; })
        .DelayFrames(2)
        .Subscribe([this] { lastRewardedCompletedTime = RealTime(); })
        .AddTo(Disposable);

    const auto progress = [](const levels::UserSaveDataPtr& save, const levels::GameConfigurationPtr& catalogue) {
        return catalogue->GetLevelConfiguration(save->MaxLevelIndexCompleted())->LevelIndex();
    };
    // Each new save is measured against the first catalogue only; later catalogues are ignored.
    saves->CombineLatest(catalogues->First(), progress)
        .Subscribe([this](int index) { lastLevelIndex.Set(index); })
        .AddTo(Disposable);
    lastLevelIndex.SkipUntil(*loadingCompleted).Subscribe([this] { RefreshFetchingAllowed(); }).AddTo(Disposable);
}

void InterstitialAllowedController::RefreshFetchingAllowed() {
    const int threshold = config->GetIntValue(AdInterstitialNewStepMinLevelIndexCompletedToFetch);
    // The index is raised by one before the comparison: with a threshold of 5, index 4 passes and
    // index 3 does not.
    fetchingAllowed.Set(session->Note(lastLevelIndex.Value() + 1 >= threshold));
}

bool InterstitialAllowedController::CanShowInterstitialWithConfigKey(std::string_view key) const {
    // The switch is read first, so a chance whose key is off does not count as an attempt.
    return config->GetBoolValue(key) && CanShowInterstitial();
}

bool InterstitialAllowedController::CanShowInterstitial() const {
    // The new count is stored before the conditions are checked. With a step of 3 and a counter at
    // 0, two calls are refused and the third passes, provided the fetching and time conditions
    // hold too. Both timestamps start at the lowest double, so neither delay holds back the first
    // ad.
    const int attempts = PreferenceStore::GetInt(ShowInterstitialAttemptKey) + 1;
    PrefsHelper::SetAndSaveInt(ShowInterstitialAttemptKey, attempts);
    return fetchingAllowed.Value() &&
           RealTime() - lastRewardedCompletedTime >= config->GetIntValue(AdInterstitialMinDelayAfterRewardedResult) &&
           RealTime() - lastShowTime >= config->GetIntValue(AdInterstitialMinDelay) && attempts >= CurrentStep();
}

int InterstitialAllowedController::CurrentStep() const {
    const int level = lastLevelIndex.Value();
    // Each limit is exclusive. With limits of 10 and 20, level 9 uses the first value, 10 to 19
    // the second, and 20 onwards the third.
    if (level < config->GetIntValue(AdInterstitialFirstStepLevel))
        return config->GetIntValue(AdInterstitialFirstStepValue);
    if (level < config->GetIntValue(AdInterstitialSecondStepLevel))
        return config->GetIntValue(AdInterstitialSecondStepValue);
    return config->GetIntValue(AdInterstitialThirdStepValue);
}

void ExtraInterstitialController::InitializeController() {
    const auto cameBack =
        focus->SkipUntil(*loadingCompleted).DelayFrames(1).Where([this](const ApplicationFocus& change) {
            // IsComingBack must stay on the left: CanShowInterstitial counts an attempt, and
            // losing focus or a short absence should not use one up.
            return IsComingBack(change) && policy->CanShowInterstitial();
        });
    Merge(cameBack.AsUnit(), loadingCompleted->SelectSwitch([this] { return IdleStretches(); }))
        .Subscribe([this] { Emit<IWantToShowExtraInterstitialStream>(); })
        .AddTo(Disposable);
}

bool ExtraInterstitialController::IsComingBack(const ApplicationFocus& change) const {
    // The duration is divided by 1000 before the strict comparison: with a minimum of 30, 30000 is
    // refused and 31000 passes.
    return config->GetBoolValue(AdInterstitialWhenComeBackOnApplication) && change.AppHasFocus &&
           change.DurationUnfocus / 1000 > config->GetIntValue(AdInterstitialMinDelayForComeBackOnApplication);
}

Observable<> ExtraInterstitialController::IdleStretches() const {
    if (!config->GetBoolValue(AdInterstitialIdleModeEnabled)) return {};
    // Without this the device could go to sleep before the idle time has run out.
    display->NeverSleep();
    const double patience = 60.0 * config->GetIntValue(AdInterstitialIdleModeInMinutes);
    const auto touches = EveryUpdate().Where([this] { return input->Pointer().WasPressed || input->WasBackPressed(); });
    // Each of these events drops the running timer and starts a new one; 5 minutes gives 300
    // seconds. Including this controller's own requests makes the wait start over after each
    // request, and StartWith starts the first timer without waiting for a touch.
    return Merge(touches, interstitialResults->AsUnit(), AsUnit(), focus->AsUnit())
        .StartWith({})
        .SelectSwitch([patience] { return After(patience); })
        .Where([this] { return application->Focus().Value(); });
}

}  // namespace tessary::ads
