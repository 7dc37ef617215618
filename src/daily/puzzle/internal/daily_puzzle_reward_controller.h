#pragma once

#include <map>

#include "daily/puzzle/daily_puzzle.h"
#include "daily/reward_grant_signals.h"
#include "economy/rewards/rewardables.h"
#include "framework/core/controller.h"
#include "framework/startup/startup_signals.h"
#include "platform/engine/services.h"
#include "platform/random.h"

namespace tessary::daily {

inline constexpr const char* DailyPuzzleRewardsAsset = "data/rewards/DailyPuzzleRewardsAsset.json";

/// Reads the monthly gifts from their asset. Without it the track is bare, and the calendar still works.
class DailyPuzzleRewardController final : public AbstractController,
                                          public IDailyPuzzleRewardController,
                                          public Emits<DailyPuzzleEndGameReward> {
public:
    std::vector<int> GetProgressValues(int daysInMonth) const override;
    int GetMaxGridForLastGifts(int daysInMonth) const override;
    economy::Rewardable GetRewardForNbGridsComplete(int nbGrids, int daysInMonth) const override;
    void ConsumeDailyPuzzleReward(const economy::Rewardable& reward) override;

private:
    using Gifts = std::map<int, std::vector<economy::RewardableProbability>>;

    void InitializeController() override;
    void Load();
    /// With the gift of the month's end at its number of grids.
    Gifts GiftsOfMonth(int daysInMonth) const;

    Gifts dailyPuzzleRewards;

    Inject<IObservable<framework::DailyGameConfigurationInitializedInfo>> puzzlesLoaded;
    Inject<economy::IRewardablesController> rewardables;
    Inject<IAssets> assets;
    Inject<IRandom> random;
};

}  // namespace tessary::daily
