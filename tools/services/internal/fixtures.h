#pragma once

#include <string>
#include <vector>

#include "services/internal/calendar.h"
#include "services/internal/world.h"

namespace tessary::services {

/// A simulated player, who is in every group and in one team.
struct Rival {
    std::string Id;
    std::string Name;
    std::string Picture;
    bool HasRudeName;
    int Level;
    std::string TeamId;
};

struct Team {
    std::string Id;
    std::string Name;
    int Language;
    int MinLevel;
};

const std::vector<Rival>& Rivals();
const std::vector<Team>& Teams();
const Team* FindTeam(const std::string& id);

/// Rivals play at their own pace all through a period; who leads changes from one period to the next.
Tally RivalTally(const Rival& rival, const Season& season, const Period& period, std::chrono::sys_seconds now);

inline constexpr int RewardConfigurationId = 1;
inline constexpr int RewardedRanks = 100;

/// JSON text: prestige points under "r1a", coins under "r2a". No rank goes without.
std::string RewardFor(int rank);

}  // namespace tessary::services
