#include "app/pending/pending.h"
#include "leaderboard/eligibility/leaderboard_eligibility.h"
#include "levels/config/config_values.h"
#include "levels/user/user_save_data.h"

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
    BindSilent<levels::IAdditionalSaveDataStream>(container);
}

}  // namespace tessary::app::pending
