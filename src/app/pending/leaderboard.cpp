#include "app/pending/pending.h"
#include "economy/reveal/animation_rewards.h"
#include "leaderboard/cross-promo/cross_promo_visibility.h"
#include "leaderboard/prestige/prestige_gauge.h"

namespace tessary::app::pending {
namespace {

struct NoPrestige final : leaderboard::ILeaderboardCurrentPrestigePointsMaxGaugeProvider {
    int GetMaxGauge() const override { return 0; }
};

struct NoProfilePicture final : economy::IRewardProfilePictureProvider {
    Task<std::string> GetProfilePicture(CancellationToken) override { return FromResult(std::string()); }
};

}  // namespace

void InstallLeaderboard(Container& container) {
    BindSilent<leaderboard::CrossPromoVisibility>(container);
    BindStandIn<NoPrestige, leaderboard::ILeaderboardCurrentPrestigePointsMaxGaugeProvider>(container);
    BindStandIn<NoProfilePicture, economy::IRewardProfilePictureProvider>(container);
}

}  // namespace tessary::app::pending
