#include "leaderboard/leaderboard_installer.h"

#include "leaderboard/score/leaderboard_score.h"
#include "leaderboard/services/leaderboard_services_installer.h"
#include "platform/container/container.h"

namespace tessary::leaderboard {

void LeaderboardGameServicesInstaller::InstallBindings(Container& container) const {
    container.Install<LeaderboardServicesInstaller>();
    container.Install<LeaderboardScoreInstaller>();
}

}  // namespace tessary::leaderboard
