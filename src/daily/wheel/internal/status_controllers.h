/*
 * Declares three small controllers, for the wheel's configuration, its availability to the player
 * and the number of visits. They have the same shape: a private reactive property is filled by a
 * subscription made in InitializeController and exposed read-only. The availability depends on the
 * configuration, while the count depends on the end of a visit alone.
 */
#pragma once

#include "daily/wheel/daily_reward.h"
#include "daily/wheel/daily_reward_signals.h"
#include "economy/rewards/rewardables.h"
#include "framework/core/controller.h"
#include "framework/core/replays.h"
#include "framework/startup/startup_signals.h"
#include "levels/config/config_values.h"
#include "levels/user/user_save_data.h"

namespace tessary::daily {

class DailyRewardConfigurationController final : public AbstractController,
                                                 public IDailyRewardConfigurationController,
                                                 public Replays<framework::DailyRewardInitializedInfo> {
public:
    const IReadOnlyReactiveProperty<DailyRewardConfiguration>& Configuration() const override { return configuration; }

private:
    void InitializeController() override;
    DailyRewardConfiguration Read() const;
    std::vector<RewardAndWeight> ParseTable(std::string_view text) const;

    // Starts without a value rather than with default rules, so subscribers are not handed an
    // empty reward table before the start-up step has read the real one. Code that asks for the
    // value directly has to run after that step.
    ReactiveProperty<DailyRewardConfiguration> configuration =
        ReactiveProperty<DailyRewardConfiguration>::WithoutValue();

    Inject<IObservable<framework::WantToInitializeDailyRewardInfo>> startUpStep;
    Inject<levels::IConfigValuesService> config;
    Inject<economy::IRewardablesController> rewardables;
};

class DailyRewardStatusController final : public AbstractController, public IDailyRewardStatusController {
public:
    const IReadOnlyReactiveProperty<bool>& Available() const override { return available; }

private:
    void InitializeController() override;

    // Keeps its initial value until both a configuration and a save have been seen.
    ReactiveProperty<bool> available;

    Inject<IDailyRewardConfigurationController> wheel;
    Inject<levels::ILastUserSaveDataStream> saves;
};

class SaveDailyRewardCountController final : public AbstractController, public IDailyRewardCountController {
public:
    const IReadOnlyReactiveProperty<int>& Count() const override { return count; }

private:
    void InitializeController() override;

    // Mirrors the stored number; a visit counts when the player leaves the wheel, spun or not.
    ReactiveProperty<int> count;

    Inject<IEveryDailyRewardConsumedStream> visitEnded;
};

}  // namespace tessary::daily
