#include "app/pending/pending.h"
#include "leaderboard/eligibility/leaderboard_eligibility.h"
#include "levels/config/config_values.h"

namespace tessary::app::pending {
namespace {

struct NoLeaderboard final : leaderboard::ILeaderboardEligibilityService {
    bool IsEligibleToAccessLeaderboard() const override { return false; }
    int LevelToUnlockLeaderboard() const override {
        return config->GetIntValue(levels::DefaultConfigKeys::GameServiceLeaderboardUnlockMinLevelCompleted);
    }

    Inject<levels::IConfigValuesService> config;
};

}  // namespace

void InstallLeaderboard(Container& container) {
    BindStandIn<NoLeaderboard, leaderboard::ILeaderboardEligibilityService>(container);
}

}  // namespace tessary::app::pending
