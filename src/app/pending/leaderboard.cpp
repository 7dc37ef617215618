#include "app/pending/pending.h"
#include "economy/reveal/animation_rewards.h"
#include "leaderboard/eligibility/leaderboard_eligibility.h"
#include "leaderboard/prestige/prestige_gauge.h"
#include "leaderboard/score/leaderboard_score.h"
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

struct NoPrestige final : leaderboard::ILeaderboardCurrentPrestigePointsMaxGaugeProvider {
    int GetMaxGauge() const override { return 0; }
};

struct NoScorePoster final : leaderboard::ILeaderboardScorePoster {
    Task<> PostScoreIncrease(double) override { return {}; }
};

struct NoProfilePicture final : economy::IRewardProfilePictureProvider {
    Task<std::string> GetProfilePicture(CancellationToken) override { return FromResult(std::string()); }
};

}  // namespace

void InstallLeaderboard(Container& container) {
    BindStandIn<NoPrestige, leaderboard::ILeaderboardCurrentPrestigePointsMaxGaugeProvider>(container);
    BindStandIn<NoScorePoster, leaderboard::ILeaderboardScorePoster>(container);
    BindStandIn<NoProfilePicture, economy::IRewardProfilePictureProvider>(container);
    BindStandIn<NoLeaderboard, leaderboard::ILeaderboardEligibilityService>(container);
    BindSilent<levels::IAdditionalSaveDataStream>(container);
}

}  // namespace tessary::app::pending
