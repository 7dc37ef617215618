/*
 * Holds the rewards a quiz can draw from, filled on an initialization signal and empty until then.
 * Callers must check `IsEmpty` before `Draw`, which falls back on the last line and so needs at
 * least one.
 */
#pragma once

#include "economy/rewards/rewardables.h"
#include "framework/core/controller.h"
#include "framework/startup/startup_signals.h"
#include "platform/engine/services.h"
#include "platform/random.h"

namespace tessary::meta {

/// What a finished quiz can pay, in every language.
class QuizRewardTable final : public AbstractController {
public:
    bool IsEmpty() const { return lines.empty(); }
    economy::Rewardable Draw() const;

private:
    void InitializeController() override;
    void Load();

    std::vector<economy::RewardableProbability> lines;

    Inject<IObservable<framework::WantToInitializeQuizConfiguration>> initializeRequests;
    Inject<economy::IRewardablesController> rewardables;
    Inject<IAssets> assets;
    Inject<IRandom> random;
};

}  // namespace tessary::meta
