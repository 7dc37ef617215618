#pragma once

#include "leaderboard-bundle/ranked-list/individual_ranked_list.h"
#include "leaderboard/menu/internal/leaderboard_menu_exposer.h"
#include "leaderboard/prestige/internal/season_prestige.h"
#include "leaderboard/result/period_result.h"
#include "leaderboard/services/leaderboard_bundle_configuration.h"
#include "menus/popups/popup_state.h"
#include "ui/foreground/busy_overlay.h"

namespace tessary::leaderboard {

/// Pays and presents the result of a finished period. Its failures are thrown.
class PeriodSettlement final : public IResultPopupInfoProvider, public Emits<menus::WantToShowPopup> {
public:
    /// The season whose result was waiting, if any; the list then holds that period's final ranking. Of the results of
    /// several seasons only the latest is paid.
    Task<std::optional<int>> HandleResult(std::string userId, CancellationToken token);

    const std::optional<ResultPopupInfo>& PaidResult() const override { return paidResult; }

private:
    /// The one that ended last comes last.
    Task<std::vector<backend::GetSeasonResponse>> GetSeasonsWithResult(CancellationToken token);
    Task<> HandlePendingPeriodResult(std::string userId, backend::GetSeasonResponse season, CancellationToken token);
    Task<> HandlePrestigePointsRewards(PendingPeriodRewards rewards, std::string periodLocalizationKey,
                                       CancellationToken token);
    Task<> GetMenuStateScreenShotEndPeriod(int seasonId, CancellationToken token);
    Task<> ShowResultPopup(ResultPopupInfo result, CancellationToken token);
    /// `failure` opens the message that it throws.
    Task<> MarkDisplayed(int seasonId, std::string failure, CancellationToken token);

    std::optional<ResultPopupInfo> paidResult;
    LeaderboardPeriodService periods;

    Inject<TessaryLeaderboardStatusService> status;
    Inject<TessaryLeaderboardBundleConfiguration> seasons;
    Inject<leaderboard_bundle::IClientBundleIndividualLeaderboardUiService> list;
    Inject<LeaderboardMenuExposer> view{LeaderboardMenuExposer::Id};
    Inject<SeasonPrestige> prestige;
    Inject<economy::ICurrenciesBalanceController> balances;
    Inject<ui::ForegroundBusyController> busy;
    Inject<menus::IPopupController> popups;
};

}  // namespace tessary::leaderboard
