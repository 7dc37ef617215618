/*
 * Stands in for two parts of the leaderboard: the way to the profile is bound as a silent signal,
 * and the prestige gauge reports a maximum of 0.
 */
#include "app/pending/pending.h"
#include "leaderboard/prestige/prestige_gauge.h"
#include "leaderboard/profile/profile.h"

namespace tessary::app::pending {
namespace {

struct NoPrestige final : leaderboard::ILeaderboardCurrentPrestigePointsMaxGaugeProvider {
    int GetMaxGauge() const override { return 0; }
};

}  // namespace

void InstallLeaderboard(Container& container) {
    BindSilent<leaderboard::WantToGoToProfileFromLeaderboardMenu>(container);
    BindStandIn<NoPrestige, leaderboard::ILeaderboardCurrentPrestigePointsMaxGaugeProvider>(container);
}

}  // namespace tessary::app::pending
