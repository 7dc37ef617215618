/*
 * Declares the owner of the list of won themes, which others can read and observe but not change.
 * The list is filled from the save file once loading completes and grows with daily rewards, so
 * before that it is empty.
 */
#pragma once

#include "daily/reward_grant_signals.h"
#include "economy/rewards/rewardables.h"
#include "framework/core/controller.h"
#include "framework/io/io_service.h"
#include "framework/startup/startup_signals.h"

namespace tessary::economy {

/// Keeps the themes won on the daily wheel in "rewardables.json".
class RewardablesCurrentValueController final : public AbstractController, public IRewardablesCurrentValueController {
public:
    const IReadOnlyReactiveProperty<std::vector<Theme>>& Themes() const override { return themes; }

private:
    void InitializeController() override;
    void Load();
    void Add(const Theme& theme);

    // Holds the full list; Load and Add replace it as a whole.
    ReactiveProperty<std::vector<Theme>> themes;

    Inject<framework::IIoService> io;
    Inject<framework::ILoadingCompletedStream> loadingCompleted;
    Inject<daily::ISingleDailyRewardConsumedStream> dailyRewards;
};

}  // namespace tessary::economy
