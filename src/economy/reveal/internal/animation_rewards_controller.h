/*
 * Declares the controller that runs the reward overlay from request to hiding. A new request
 * cancels the running reveal and takes the overlay over; the callers it displaced wait until the
 * latest one finishes, and their statuses then end together.
 */
#pragma once

#include "economy/reveal/internal/animation_rewards_exposer.h"
#include "economy/reveal/internal/reveal_planner.h"
#include "framework/audio/audio_signals_exposer.h"
#include "framework/core/controller.h"
#include "ui/foreground/shop_icon.h"

namespace tessary::economy {

class AnimationRewardsController final : public AbstractController,
                                         public IAnimationRewardsController,
                                         public Emits<AnimationRewardsStartCoinsIncrement> {
public:
    Task<> WaitForRewardAnimation(AnimationRewardConfig givenConfig, CancellationToken token) override;
    const IReadOnlyReactiveProperty<AnimationRewardsStatus>& Status() const { return status; }

private:
    void InitializeController() override;
    Task<> Reveal(AnimationRewardConfig config, CancellationToken token);
    Task<> PlayStage(RevealPlan plan, CancellationToken token);
    Task<> PlayCoinsAfter(double seconds, CancellationToken token);
    Task<> RibbonShowTask(CancellationToken token);
    Task<> ButtonShowTask(CancellationToken token);
    Task<> SetProfileButtonTask(CancellationToken token);
    void LandCoins();
    void Finish();

    ReactiveProperty<AnimationRewardsStatus> status;
    CancellationTokenSource currentReveal;
    // Numbers the requests: one whose number is no longer the latest knows that it was taken over
    // and leaves the clean-up to the newer one.
    int requestCount = 0;
    /// The running request, after those that it took over from. They all end together.
    std::vector<AnimationRewardsStatus> unfinished;
    // Completed by Finish to release displaced callers, once a fresh one stands in its place for
    // the next round.
    TaskCompletionSource<> finished;
    // Set when a plan has coins and cleared by LandCoins, so that the cue and Finish do not both
    // announce the same coins.
    bool coinsInTheAir = false;

    Inject<AnimationRewardsExposer> overlay{"AnimationRewards"};
    Inject<ui::ShopIconExposer> coinCounter{"ForegroundMenu/ShopButton"};
    Inject<RevealPlanner> planner;
    Inject<IRewardProfilePictureProvider> profile;
    Inject<framework::AudioSignalsExposer> sounds;
};

}  // namespace tessary::economy
