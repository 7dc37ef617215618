/*
 * Shows the new period popup when a level is opened and the game falls idle. Each visit to the
 * in-game menu starts two tasks side by side: one learns the current period, the other waits for
 * idleness and compares it with the last one shown. Both use the token of the visit, so leaving
 * the level ends them.
 */
#include "leaderboard/presentation/new_period_presentation.h"

#include "platform/storage/preference_store.h"
#include "platform/tasks/waits.h"

namespace tessary::leaderboard {
namespace {

constexpr auto LastPeriodShownKey = "leaderboardLastPeriodPresentation";

}  // namespace

void LeaderboardNewPeriodPresentationPopupController::InitializeController() {
    lastPeriodShown = PreferenceStore::GetLong(LastPeriodShownKey);
    menuStates
        ->Subscribe([this](const menus::MenuState& state) {
            if (!state.IsVisible(menus::MenuType::InGameMenu)) visit.Cancel();
            if (!state.IsOpening(menus::MenuType::InGameMenu) || !eligibility->IsEligibleToAccessLeaderboard()) return;
            const CancellationToken token = visit.Renew(Token());
            AskServer(token).Forget();
            PresentWhenIdle(token).Forget();
        })
        .AddTo(Disposable);
}

Task<> LeaderboardNewPeriodPresentationPopupController::AskServer(CancellationToken token) {
    const auto current = co_await seasons->SafeGetCurrentSeasonInfoAsync(Individual, token);
    // An error or a pause between periods leaves the id from an earlier answer in place.
    if (current.IsOk() && current.UnsafeUnwrap().CurrentPeriod)
        currentPeriod = current.UnsafeUnwrap().CurrentPeriod->Id;
}

Task<> LeaderboardNewPeriodPresentationPopupController::PresentWhenIdle(CancellationToken token) {
    co_await WaitUntil([this] { return activity->IsGameIdle(); }, token);
    if (!currentPeriod || *currentPeriod == lastPeriodShown) co_return;

    ForceDisplayNewPeriodPresentationPopup();
    lastPeriodShown = *currentPeriod;
    // Saved so that the same period is not announced again after a restart.
    PrefsHelper::SetAndSaveLong(LastPeriodShownKey, lastPeriodShown);
}

}  // namespace tessary::leaderboard
