/*
 * Waits for the start-up signal, then loads the gift track, checks it and announces it. An
 * exception from loading or checking is logged and reported as unusable content, and the
 * announcement is left out.
 */
#include "endgame/tracks/internal/gift_track_controller.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "economy/reveal/animation_rewards.h"
#include "endgame/tracks/track_asset.h"
#include "platform/log.h"

namespace tessary::endgame {
namespace {

bool IsCurrency(const EndGameReward& gift) {
    return gift.Reward->As<economy::Currency>() != nullptr;
}

/// The gift bar counts on a next step for ever, and on a currency in a gift box at the end of each.
void CheckGiftTrack(const GameRewards& track) {
    // A looping track has no end, so the walk stops at the first id it meets again. With ids 1, 2,
    // 3 and a loop of 2 it visits 1, 2, 3 and stops at the second 2.
    std::set<int> checked;
    for (Step step = track.FirstStep(); checked.insert(step.Id).second;) {
        // Stricter than the constructor of `GameRewards`, which accepts a step of no stars ahead
        // of the loop. A step that holds nothing but themes fails here as well.
        if (step.MaxStarsConfig < 1 || std::ranges::none_of(step.Rewards, IsCurrency))
            throw std::invalid_argument("A step has no stars or no gift");
        for (const EndGameReward& gift : step.Rewards) {
            if (gift.Reward->As<economy::Theme>()) continue;
            if (!IsCurrency(gift)) throw std::invalid_argument("A gift is neither a currency nor a theme");
            // Throws for a currency that has no gift box.
            economy::GiftReveal(economy::AnimationSource::EndGame, gift.Reward);
        }
        const std::optional<Step> next = track.GetNextStep(step.Id);
        if (!next) throw std::invalid_argument("The track does not loop");
        step = *next;
    }
}

}  // namespace

void EndGameRewardsNoThemeConfigurationController::InitializeController() {
    wantToInitialize->Subscribe([this] { Load(); }).AddTo(Disposable);
}

void EndGameRewardsNoThemeConfigurationController::Load() {
    try {
        track = LoadTrack(*assets, GiftTrackAsset, *rewardables);
        CheckGiftTrack(track);
    } catch (const std::exception& error) {
        Log::Error("Failed to Initialize EndGameRewardsCurrencies config.");
        contentErrors->ReportUnusableContent(GiftTrackAsset, error.what());
        return;
    }
    // Sent only after the check, so whoever reacts to it finds a track that passed.
    Emit(framework::EndGameRewardsNoThemeInitializedInfo{});
}

}  // namespace tessary::endgame
