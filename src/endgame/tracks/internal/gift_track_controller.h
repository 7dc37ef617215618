/*
 * Owns the gift track: a signal from `wantToInitialize` starts the load, and the emitted info
 * tells listeners that the track can be used.
 */
#pragma once

#include "endgame/tracks/game_rewards.h"
#include "framework/core/controller.h"
#include "framework/core/replays.h"
#include "framework/startup/startup_signals.h"
#include "platform/engine/services.h"

namespace tessary::endgame {

/// Loads the gift track at start-up.
class EndGameRewardsNoThemeConfigurationController final
    : public AbstractController,
      public Replays<framework::EndGameRewardsNoThemeInitializedInfo> {
public:
    // Before that info the track may still have no steps. The load assigns to the same member, so
    // a reference taken earlier sees the new steps.
    const IEndGameRewardsService& Track() const { return track; }

private:
    void InitializeController() override;
    void Load();

    GameRewards track;

    Inject<IObservable<framework::WantToInitializeEndGameRewardsCurrenciesInfo>> wantToInitialize;
    Inject<IAssets> assets;
    Inject<economy::IRewardablesController> rewardables;
    Inject<framework::IContentErrorReporter> contentErrors;
};

}  // namespace tessary::endgame
