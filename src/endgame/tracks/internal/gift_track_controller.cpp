#include "endgame/tracks/internal/gift_track_controller.h"

#include <set>
#include <stdexcept>

#include "economy/reveal/animation_rewards.h"
#include "endgame/tracks/track_asset.h"
#include "platform/log.h"

namespace tessary::endgame {
namespace {

/// The gift bar counts on a next step for ever, and on a currency in a gift box at the end of each.
void CheckGiftTrack(const GameRewards& track) {
    std::set<int> checked;
    for (Step step = track.FirstStep(); checked.insert(step.Id).second;) {
        if (step.MaxStarsConfig < 1 || step.Rewards.empty()) throw std::invalid_argument("A step has no stars or no gift");
        for (const EndGameReward& gift : step.Rewards) {
            const auto* currency = gift.Reward->As<economy::Currency>();
            if (!currency) throw std::invalid_argument("A gift is no currency");
            economy::GetGiftTypeFromCurrencyType(currency->CurrencyType);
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
    Emit(framework::EndGameRewardsNoThemeInitializedInfo{});
}

}  // namespace tessary::endgame
