#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "services/local_services.h"

namespace tessary::services {

struct Tally {
    double Score = 0;
    std::int64_t LastPlayed = 0;
};

struct SeasonRecord {
    std::map<std::int64_t, Tally> Periods;
    std::int64_t LastPeriodMarked = 0;
};

struct Player {
    std::string Id;
    std::string Name;
    std::string Picture;
    std::string QuickTokenDigest;
    std::map<int, SeasonRecord> Seasons;

    const Tally* FindTally(int seasonId, std::int64_t periodId) const;
    Tally& AddScore(int seasonId, std::int64_t periodId, double score, std::chrono::sys_seconds now);
};

/// The same on every machine and in every run, unlike std::hash.
std::uint64_t StableHash(std::string_view text);
std::string Digest(std::string_view text);
std::string NewToken();

inline std::int64_t UnixSeconds(std::chrono::sys_seconds time) {
    return time.time_since_epoch().count();
}

/// Everything that the server knows. Only the players are saved: sessions end with the process.
class World {
public:
    explicit World(std::filesystem::path dataFolder);

    std::chrono::sys_seconds Now() const;

    /// The player of that account, created on first sight.
    Player& Enrol(const std::string& account);
    std::string OpenSession(const Player& player);
    Player* FindByToken(const std::string& token);

    void Save() const;

    const std::filesystem::path DataFolder;
    std::string Url;
    std::optional<std::chrono::sys_seconds> HeldTime;
    Schedule CurrentSchedule = Schedule::Running;
    std::string PlayersTeam;
    std::map<std::string, Player> Players;

private:
    std::map<std::string, std::string> playerIdByToken;
};

}  // namespace tessary::services
