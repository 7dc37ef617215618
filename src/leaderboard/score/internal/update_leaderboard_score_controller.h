#pragma once

#include "framework/core/controller.h"
#include "leaderboard/score/leaderboard_score.h"
#include "leaderboard/services/leaderboard_status_service.h"

namespace tessary::leaderboard {

/// Posts the stars of each level, and says when a fresh rank can be read without keeping the player waiting.
class UpdateLeaderboardScoreController final : public AbstractController,
                                               public Emits<ILeaderboardScoreIncreasedStream> {
    void InitializeController() override;
    Task<> Post(economy::CurrencyUpdate gain);

    Inject<economy::ICurrencyUpdateStream> updates;
    Inject<TessaryLeaderboardStatusService> status;
};

}  // namespace tessary::leaderboard
