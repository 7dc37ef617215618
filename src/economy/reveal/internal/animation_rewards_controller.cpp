#include "economy/reveal/internal/animation_rewards_controller.h"

#include "ui/animation/clips.h"

namespace tessary::economy {
namespace {

constexpr double GrayBackAnimationDuration = 0.5;
/// The ribbon and the buttons wait this long, and take as long to fade in or out.
constexpr double CaptionSeconds = 1;
constexpr double TimelineSpeed = 1.3;

Task<> Play(const Timeline& timeline, const CancellationToken& token) {
    return timeline.PlayAsync(token, TimelineTaskCancelBehavior::Stop, TimelineSpeed);
}

}  // namespace

void AnimationRewardsController::InitializeController() {
    overlay->Reset();
    overlay->CoinsFlight.Find("flight").Component<ui::PopulateAndTranslateConfig>().EndPoint = coinCounter->Coin;
    overlay->CoinsFlight.OnCue("CoinsSignal").Subscribe([this] { LandCoins(); }).AddTo(Disposable);
    overlay->PrizesFlight.OnCue("GainAvatarSignal").Subscribe([this] { sounds->AvatarOrCollectionRewardSounds.Play(); }).AddTo(Disposable);
}

Task<> AnimationRewardsController::WaitForRewardAnimation(AnimationRewardConfig givenConfig, CancellationToken token) {
    const int request = ++requestCount;
    unfinished.push_back({givenConfig.Source, givenConfig.Type, false});
    try {
        co_await Reveal(std::move(givenConfig), currentReveal.Renew(token));
    } catch (...) {
        if (request == requestCount) {
            Finish();
            throw;
        }
    }
    if (request == requestCount) {
        Finish();
    } else {
        // Taken over: that is no failure, and the caller goes on once the overlay is free.
        co_await finished.Wait(token);
    }
}

Task<> AnimationRewardsController::Reveal(AnimationRewardConfig config, CancellationToken token) {
    const RevealPlan plan = planner->Plan(config);
    coinsInTheAir |= plan.Coins.has_value();
    overlay->Reset();
    overlay->SetActive(true);
    overlay->GrayBack.SetBlocksRaycasts(true);
    if (plan.GoesToProfile()) ShowProfilePicture(token).Forget();
    co_await overlay->GrayBack.FadeTo(1, GrayBackAnimationDuration).Await(token);

    overlay->Prepare(plan);
    status.Set({config.Source, config.Type, true});
    const Tween captions = Sequence()
                               .AppendInterval(CaptionSeconds)
                               .Append(overlay->Ribbon.FadeTo(1, CaptionSeconds))
                               .Join(overlay->Buttons.FadeTo(1, CaptionSeconds));
    co_await WhenAll(captions.Await(token), PlayStage(plan, token));

    overlay->GrayBack.SetBlocksRaycasts(false);
    co_await Sequence()
        .Append(overlay->GrayBack.FadeTo(0, GrayBackAnimationDuration))
        .Join(overlay->Ribbon.FadeTo(0, CaptionSeconds))
        .Join(overlay->Buttons.FadeTo(0, CaptionSeconds))
        .Await(token);
}

Task<> AnimationRewardsController::PlayStage(RevealPlan plan, CancellationToken token) {
    overlay->PrizesFlight.MuteRootTracks("GainAvatarSignal", !plan.GoesToProfile());
    overlay->PrizesFlight.MuteRootTracks("SingleBonusReceivedSignal", plan.GoesToProfile());

    if (!plan.Container.empty()) co_await Play(overlay->Opening, token);
    if (plan.Coins) co_await Play(overlay->CoinsFlight, token);
    if (!plan.Prizes.empty()) co_await Play(overlay->PrizesFlight, token);
    if (!plan.Container.empty()) co_await Play(overlay->Closing, token);
}

/// Beside the reveal, which does not wait for the network.
Task<> AnimationRewardsController::ShowProfilePicture(CancellationToken token) {
    overlay->Set("profilePicture", "");
    overlay->Set("profilePicture", co_await profile->GetProfilePicture(token));
}

void AnimationRewardsController::LandCoins() {
    if (std::exchange(coinsInTheAir, false)) coinsLanded->OnNext();
}

void AnimationRewardsController::Finish() {
    currentReveal.Cancel();
    overlay->Reset();
    if (Token().IsCancellationRequested()) return;

    // A reveal that was cut short must not leave the counter behind the balance.
    LandCoins();
    const TaskCompletionSource<> waiting = std::exchange(finished, {});
    for (const AnimationRewardsStatus& ended : std::exchange(unfinished, {})) status.SetAndForceNotify(ended);
    waiting.TrySetResult();
}

}  // namespace tessary::economy
