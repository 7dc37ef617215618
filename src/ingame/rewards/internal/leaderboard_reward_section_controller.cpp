/*
 * Decides whether the popup's leaderboard section is shown, by asking for the player's pending
 * season results. The opening of the in-game menu starts a check, which sets the section and then
 * emits its answer for other controllers. A tap on the section's button emits a request for the
 * leaderboard menu if the player is eligible at that moment.
 */
#include "ingame/rewards/internal/leaderboard_reward_section_controller.h"

namespace tessary::ingame {

void InGameRewardsPopupLeaderboardPeriodRewardSectionController::InitializeController() {
    menus->CurrentMenuState()
        .Where([](const menus::MenuState& menu) { return menu.IsOpening(menus::MenuType::InGameMenu); })
        .Subscribe([this] { Check(Token()).Forget(); })
        .AddTo(Disposable);
    section->CollectButton()
        .OnClickAsObservable()
        .Where([this] { return eligibility->IsEligibleToAccessLeaderboard(); })
        .Subscribe([this] { Emit(WantToDisplayLeaderboardMenuFromInGameRewardsPopup{}); })
        .AddTo(Disposable);
}

Task<> InGameRewardsPopupLeaderboardPeriodRewardSectionController::Check(CancellationToken token) {
    bool available = false;
    if (eligibility->IsEligibleToAccessLeaderboard()) {
        const auto status = co_await standings->SafeGetCachedUserStatus(std::nullopt, false, token);
        token.ThrowIfCancellationRequested();
        available = status.IsOk() && !status.UnsafeUnwrap().PendingResultSeasonIds.empty();
    }
    // An ineligible player or a failed status ends here with false, which also clears a true left
    // by an earlier check. A cancelled check throws before this and changes nothing.
    section->SetActive(available);
    Emit(LeaderboardPeriodRewardCheckComplete{available});
}

}  // namespace tessary::ingame
