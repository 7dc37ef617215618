/*
 * Declares the controller that links the leaderboard status to its section in the rewards popup,
 * and the message that carries its answer. The section's content is injected by its path, and the
 * answer also leaves as a signal, so a listener needs no access to the section.
 */
#pragma once

#include "framework/core/controller.h"
#include "ingame/flow/in_game_signals.h"
#include "ingame/rewards/internal/rewards_section.h"
#include "leaderboard/eligibility/leaderboard_eligibility.h"
#include "leaderboard/services/leaderboard_status_service.h"
#include "menus/navigation/menu_state.h"

namespace tessary::ingame {

// Emitted at the end of each check that is not cancelled, with false as well as true, so a
// listener can simply keep the last value.
struct LeaderboardPeriodRewardCheckComplete {
    bool RewardAvailable = false;
};

/// Asks, each time a level opens, whether the result of a past leaderboard period waits for the player.
class InGameRewardsPopupLeaderboardPeriodRewardSectionController final
    : public AbstractController,
      public Emits<LeaderboardPeriodRewardCheckComplete, WantToDisplayLeaderboardMenuFromInGameRewardsPopup> {
    void InitializeController() override;
    Task<> Check(CancellationToken token);

    Inject<InGameRewardsPopupSectionContentExposer> section{RewardsSectionId("LeaderboardPeriodReward")};
    Inject<leaderboard::ILeaderboardEligibilityService> eligibility;
    Inject<leaderboard::TessaryLeaderboardStatusService> standings;
    Inject<menus::ICurrentMenuStateController> menus;
};

}  // namespace tessary::ingame
