/*
 * Supplies the made-up teams and rivals that fill the game's lists, with their scores and rewards.
 * Everything about a rival follows from its place in the name list, and a score from hashes and
 * the time, so nothing needs to be saved and the same moment gives the same tally.
 */
#include "services/internal/fixtures.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace tessary::services {
namespace {

// Two have no name and one a rude one, so that the game's stand-in names show up in a list.
constexpr std::string_view RudeName = "Dumbhead";
// The order matters: id, picture, level and team all derive from the index, so a name put in the
// middle changes every rival after it.
constexpr std::array<std::string_view, 29> RivalNames{
    "Amélie", "WordWanda", "Jonas",      "Sofia B",   "QuietOwl", "Matteo", "Ingrid", "LetterLou", "",     "Bram",
    "Inês",   "Captain Q", "Søren",      "Marisol",   "Teacup",   RudeName, "Hannah", "Gus",       "Noor", "GridGran",
    "Thiago", "",          "Little Fox", "Annemarie", "Oskar",    "Pilar",  "Zed",    "Maple",     "Chloé"};
constexpr int DefaultAvatars = 6;

struct RewardBand {
    int LastRank;
    int PrestigePoints;
    int Coins;
};
// Must stay sorted by rank, because RewardFor takes the first band that reaches far enough.
constexpr std::array<RewardBand, 6> RewardBands{
    {{1, 100, 150}, {2, 80, 100}, {3, 60, 75}, {5, 45, 50}, {10, 30, 30}, {20, 20, 15}}};
constexpr RewardBand Consolation{RewardedRanks, 10, 5};

}  // namespace

const std::vector<Team>& Teams() {
    static const std::vector<Team> teams{
        {"team-1", "Word Weavers", 2, 0},  {"team-2", "Night Owls", 2, 20},      {"team-3", "Grid Giants", 2, 200},
        {"team-4", "Les Mots Doux", 1, 0}, {"team-5", "Wortschatz", 3, 0},       {"team-6", "Sopa de Letras", 4, 0},
        {"team-7", "Woordzoekers", 5, 0},  {"team-8", "Caça-Palavras", 6, 0},    {"team-9", "Parole in Gioco", 7, 0},
        {"team-10", "Vowel Play", 2, 50},  {"team-11", "Belles Lettres", 1, 50}, {"team-12", "Tea and Tiles", 2, 0}};
    return teams;
}

// The pointer leads into the static list and stays valid; null for an unknown id.
const Team* FindTeam(const std::string& id) {
    const auto found = std::ranges::find(Teams(), id, &Team::Id);
    return found == Teams().end() ? nullptr : &*found;
}

const std::vector<Rival>& Rivals() {
    static const std::vector<Rival> rivals = [] {
        std::vector<Rival> all;
        for (const std::string_view name : RivalNames) {
            const std::size_t index = all.size();
            // Hashed from the index and not the name, so that the two rivals without a name still
            // differ.
            const std::string id = Digest(fmt::format("rival {}", index));
            // LetterLou, at index 7, gets picture Default_02 (7 % 6 + 1) and the eighth team.
            // Levels run from 20 to 419.
            all.push_back({.Id = id,
                           .Name = std::string(name),
                           .Picture = name.empty() ? "" : fmt::format("Default_{:02}", index % DefaultAvatars + 1),
                           .HasRudeName = name == RudeName,
                           .Level = 20 + static_cast<int>(StableHash(id) % 400),
                           .TeamId = Teams()[index % Teams().size()].Id});
        }
        return all;
    }();
    return rivals;
}

Tally RivalTally(const Rival& rival, const Season& season, const Period& period, std::chrono::sys_seconds now) {
    using namespace std::chrono_literals;
    constexpr double LeastScore = 15;
    constexpr double BestScore = 900;
    constexpr double HeadStart = 0.1;

    // Season and period are part of the hash, so a rival who does well in one period may do badly
    // in the next.
    const std::uint64_t luck = StableHash(fmt::format("{} {} {}", rival.Id, season.Id, period.Id));
    const double zeal = static_cast<double>(luck % 1000) / 1000;
    // The cube keeps high scores rare: a zeal of 0.5 ends at about 126, one of 0.9 at about 660.
    const double finalScore = LeastScore + (BestScore - LeastScore) * std::pow(zeal, 3);

    // From 30 to 209 minutes. Dividing by 1000 first skips the digits that zeal has used.
    const std::chrono::seconds betweenGames = 30min + std::chrono::minutes(luck / 1000 % 180);
    // Clamping gives a period that has not begun no elapsed time, and freezes the tally of one
    // that is over.
    const auto elapsed = std::clamp(now, period.Start, period.End) - period.Start;
    // Rounds down to the last whole game, so the score rises in steps: with 40 minutes between
    // games, 100 minutes count as 80.
    const auto lastGame = elapsed - elapsed % betweenGames;
    const double progress = std::chrono::duration<double>(lastGame) / (period.End - period.Start);
    // The score starts at a tenth of the final one, so nobody is at zero: 125.6 begins as 13,
    // rounded up.
    return {.Score = std::ceil(finalScore * std::lerp(HeadStart, 1.0, progress)),
            .LastPlayed = UnixSeconds(period.Start + lastGame)};
}

std::string RewardFor(int rank) {
    const auto* found =
        std::ranges::find_if(RewardBands, [&](const RewardBand& band) { return rank <= band.LastRank; });
    // Rank 4 falls in the band up to 5 and earns 45 and 50; rank 21 is past the last band and gets
    // the consolation.
    const RewardBand& band = found == RewardBands.end() ? Consolation : *found;
    return fmt::format(R"({{"r1a":{},"r2a":{}}})", band.PrestigePoints, band.Coins);
}

}  // namespace tessary::services
