#include "economy/reveal/internal/animation_rewards_controller.h"

#include "ui/animation/clips.h"

namespace tessary::economy {
namespace {

constexpr double GrayBackAnimationDuration = 0.5;
constexpr double RibbonIntervalShow = 1;
constexpr double ButtonIntervalShow = 1;
constexpr double RibbonAnimationDuration = 1;
constexpr double ButtonAnimationDuration = 1;
constexpr double TimelineSpeed = 1.3;

Task<> Play(const Timeline& timeline, const CancellationToken& token) {
    return timeline.PlayAsync(token, TimelineTaskCancelBehavior::Stop, TimelineSpeed);
}

}  // namespace

void AnimationRewardsController::InitializeController() {
    // The overlay is made at its first reveal, which resets it; the flight is a script of each copy.
    if (overlay->IsMade()) overlay->ResetAllRewardsAnimations();
    overlay->OnMade()
        .Subscribe([this] {
            overlay->CoinsRewardBundleTimeline.Find("flight").Component<ui::PopulateAndTranslateConfig>().EndPoint =
                coinCounter->Coin;
        })
        .AddTo(Disposable);
    overlay->CoinsRewardBundleTimeline.OnCue("CoinsSignal").Subscribe([this] { LandCoins(); }).AddTo(Disposable);
    overlay->RewardsBundleTimeline.OnCue("GainAvatarSignal")
        .Subscribe([this] { sounds->AvatarOrCollectionRewardSounds.Play(); })
        .AddTo(Disposable);
    overlay->OpenBundleTimeline.OnCue("OpenGiftBoxSignal")
        .Subscribe([this] { sounds->OpenGiftBox02.Play(); })
        .AddTo(Disposable);
    for (const Timeline& rewards : {overlay->RewardsBundleTimeline, overlay->OneRewardBundleTimeline,
                                    overlay->TwoRewardsBundleTimeline, overlay->ThreeRewardsBundleTimeline}) {
        rewards.OnCue("SingleBonusReceivedSignal").Subscribe([this] { sounds->Reveal02.Play(); }).AddTo(Disposable);
    }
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
    const RevealPlan plan = planner->SetRewardAnimationConfig(config);
    coinsInTheAir |= plan.Coins.has_value();
    // Wanted again within the frame that let it go, it stays.
    overlay->Make();
    overlay->ResetAllRewardsAnimations();
    overlay->SetActive(true);
    overlay->GrayBack.SetBlocksRaycasts(true);
    if (plan.GoesToProfile()) SetProfileButtonTask(token).Forget();
    co_await overlay->GrayBack.FadeTo(1, GrayBackAnimationDuration).Await(token);

    overlay->Prepare(plan);
    status.Set({config.Source, config.Type, true});
    co_await WhenAll(PlayStage(plan, token), RibbonShowTask(token), ButtonShowTask(token));

    overlay->GrayBack.SetBlocksRaycasts(false);
    co_await Sequence()
        .Append(overlay->GrayBack.FadeTo(0, GrayBackAnimationDuration))
        .Join(overlay->Ribbon.FadeTo(0, RibbonAnimationDuration))
        .Join(overlay->Buttons.FadeTo(0, ButtonAnimationDuration))
        .Await(token);
}

Task<> AnimationRewardsController::PlayStage(RevealPlan plan, CancellationToken token) {
    const bool boxed = !plan.Container.empty();
    const Task<> opening = boxed ? Play(overlay->OpenBundleTimeline, token) : Task<>{};
    // The opening runs faster than its own time, so it has passed the coins' signal when they come out. The prizes
    // follow the coins, whether the box has finished opening or not.
    co_await (plan.CoinsStart ? PlayCoinsAfter(*plan.CoinsStart, token) : opening);
    if (!plan.Prizes.empty()) co_await Play(overlay->RewardsTimelineOf(plan), token);
    // The box closes once it has opened, so that two timelines never move it at once.
    co_await opening;
    if (boxed) co_await Play(overlay->CloseBundleTimeline, token);
}

Task<> AnimationRewardsController::PlayCoinsAfter(double seconds, CancellationToken token) {
    co_await tessary::Delay(seconds, token);
    co_await Play(overlay->CoinsRewardBundleTimeline, token);
}

Task<> AnimationRewardsController::RibbonShowTask(CancellationToken token) {
    co_await tessary::Delay(RibbonIntervalShow, token);
    co_await overlay->Ribbon.FadeTo(1, RibbonAnimationDuration).Await(token);
}

Task<> AnimationRewardsController::ButtonShowTask(CancellationToken token) {
    co_await tessary::Delay(ButtonIntervalShow, token);
    co_await overlay->Buttons.FadeTo(1, ButtonAnimationDuration).Await(token);
}

/// Beside the reveal, which does not wait for the network.
Task<> AnimationRewardsController::SetProfileButtonTask(CancellationToken token) {
    overlay->Set("profilePicture", "");
    overlay->Set("profilePicture", co_await profile->GetProfilePicture(token));
}

void AnimationRewardsController::LandCoins() {
    if (std::exchange(coinsInTheAir, false)) Emit(AnimationRewardsStartCoinsIncrement{});
}

void AnimationRewardsController::Finish() {
    currentReveal.Cancel();
    overlay->ResetAllRewardsAnimations();
    // Hidden until the next reveal, it would only hold its pictures.
    overlay->Unload();
    if (Token().IsCancellationRequested()) return;

    // A reveal that was cut short must not leave the counter behind the balance.
    LandCoins();
    const TaskCompletionSource<> waiting = std::exchange(finished, {});
    for (const AnimationRewardsStatus& ended : std::exchange(unfinished, {})) status.SetAndForceNotify(ended);
    waiting.TrySetResult();
}

}  // namespace tessary::economy
