/*
 * Keeps the server's state in memory: players under a digest of their account, and sessions that
 * lead from a token to a player id. Enrol finds or creates the player, OpenSession hands out a
 * token for them, and FindByToken leads back from it. The constructor loads the players and Save
 * writes them all; AddScore changes memory alone, so its caller must save. World takes no lock
 * itself.
 */
#include "services/internal/world.h"

#include <fmt/format.h>

#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <random>

namespace tessary::services {

// The JSON keys are the member names, so renaming a member makes saved files unreadable: a missing
// key throws, and the constructor then starts with no players.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Tally, Score, LastPlayed)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SeasonRecord, Periods, LastPeriodMarked)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Player, Id, Name, Picture, QuickTokenDigest, Seasons)

namespace {
constexpr auto PlayersFile = "players.json";
}

// Looks up with find, because operator[] would add an empty season or period.
const Tally* Player::FindTally(int seasonId, std::int64_t periodId) const {
    const auto season = Seasons.find(seasonId);
    if (season == Seasons.end()) return nullptr;
    const auto period = season->second.Periods.find(periodId);
    return period == season->second.Periods.end() ? nullptr : &period->second;
}

Tally& Player::AddScore(int seasonId, std::int64_t periodId, double score, std::chrono::sys_seconds now) {
    Tally& tally = Seasons[seasonId].Periods[periodId];
    tally.Score += score;
    tally.LastPlayed = UnixSeconds(now);
    return tally;
}

// Saved player ids depend on each step and constant here. Bytes are unsigned so that text beyond
// ASCII hashes alike whether char is signed or not.
std::uint64_t StableHash(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char byte : text) hash = (hash ^ byte) * 0x100000001b3;
    hash = (hash ^ (hash >> 32)) * 0xd6e8feb86659fd93;
    return hash ^ (hash >> 32);
}

std::string Digest(std::string_view text) {
    return fmt::format("{:016x}", StableHash(text));
}

std::string NewToken() {
    std::random_device random;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

World::World(std::filesystem::path dataFolder) : DataFolder(std::move(dataFolder)) {
    if (DataFolder.empty()) return;
    std::filesystem::create_directories(DataFolder);
    std::ifstream file(DataFolder / PlayersFile);
    if (!file) return;
    try {
        Players = nlohmann::json::parse(file).get<decltype(Players)>();
    } catch (const nlohmann::json::exception& error) {
        std::cerr << "The local services start with no players: " << error.what() << '\n';
    }
}

std::chrono::sys_seconds World::Now() const {
    return HeldTime.value_or(std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()));
}

Player& World::Enrol(const std::string& account) {
    const std::string id = Digest(account);
    const auto [entry, isNew] = Players.try_emplace(id);
    entry->second.Id = id;
    if (isNew) Save();
    return entry->second;
}

std::string World::OpenSession(const Player& player) {
    std::string token = NewToken();
    playerIdByToken[token] = player.Id;
    return token;
}

Player* World::FindByToken(const std::string& token) {
    const auto session = playerIdByToken.find(token);
    // No code here erases players, so the id of a session is still there for at().
    return session == playerIdByToken.end() ? nullptr : &Players.at(session->second);
}

void World::Save() const {
    if (DataFolder.empty()) return;
    const auto draft = DataFolder / "players.json.new";
    std::ofstream file(draft);
    // A failed write throws before the rename, so the previous file stays whole.
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file << nlohmann::json(Players).dump(1);
    file.close();
    std::filesystem::rename(draft, DataFolder / PlayersFile);
}

}  // namespace tessary::services
