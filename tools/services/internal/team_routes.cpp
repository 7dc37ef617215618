/*
 * Answers questions about teams and their members without changing anything. The real players all
 * belong to the world's PlayersTeam, so the answers depend on that shared team and not on which
 * player asks. Members builds the list that BasicInfo draws the owner and the head count from, and
 * TeamsWhere applies a condition to all teams for both the search and the list of open teams.
 */
#include <algorithm>

#include "services/internal/fixtures.h"
#include "services/internal/router.h"

namespace tessary::services {
namespace {

enum class Role { Admin = 1, Member = 2 };
enum class MembersStatus { Ok = 1, NotInTeam = 2 };
enum class AvailableStatus { Ok = 1, AlreadyInTeam = 2 };

constexpr std::int64_t Founded = 1'704'067'200;  // 1 January 2024
constexpr std::int64_t Day = 86'400;
constexpr int MaxMembers = 30;
constexpr int VisibleToEveryone = 1;

// Rivals come first, so the first rival of a team is its Admin, and a real player is one only in a
// team without rivals.
Json Members(const World& world, const Team& team) {
    Json members = Json::array();
    const auto add = [&](const std::string& id, int level) {
        // The list is read before the new entry goes in, so its size is the number of earlier
        // members. The third member joins two days after the founding, at 1704067200 + 2 * 86400 =
        // 1704240000.
        members.push_back({{"uid", id},
                           {"r", members.empty() ? Role::Admin : Role::Member},
                           {"l", level},
                           {"adt", Founded + Day * static_cast<std::int64_t>(members.size())}});
    };
    for (const Rival& rival : Rivals()) {
        if (rival.TeamId == team.Id) add(rival.Id, rival.Level);
    }
    if (world.PlayersTeam == team.Id) {
        for (const auto& [id, player] : world.Players) add(id, 1);
    }
    return members;
}

Json MinimalInfo(const Team& team) {
    return {{"id", team.Id}, {"n", team.Name}, {"l", "Default_01"}};
}

// Needs a team with at least one member, because the owner is the first entry of the list, the
// same one that Members makes Admin.
Json BasicInfo(const World& world, const Team& team) {
    const Json members = Members(world, team);
    Json info = MinimalInfo(team);
    info.update({{"oid", members.front()["uid"]},
                 {"d", "Everybody is welcome at " + team.Name + "."},
                 {"mlj", team.MinLevel},
                 {"mmc", MaxMembers},
                 {"mc", members.size()},
                 {"ec", ""},
                 {"lg", team.Language},
                 {"v", VisibleToEveryone},
                 {"cdt", Founded}});
    return info;
}

Json TeamsWhere(const World& world, const std::function<bool(const Team&)>& accepts) {
    Json teams = Json::array();
    for (const Team& team : Teams()) {
        if (accepts(team)) teams.push_back(BasicInfo(world, team));
    }
    return teams;
}

Json GetCurrentTeamInfo(const Call& call, Player&) {
    const Team* team = FindTeam(call.State.PlayersTeam);
    // A missing team is an explicit null under "ti", not a missing key.
    if (!team) return {{"ti", nullptr}};
    return {{"ti", {{"bi", BasicInfo(call.State, *team)}, {"m", Members(call.State, *team)}}}};
}

Json GetCurrentTeamMembers(const Call& call, Player&) {
    const Team* team = FindTeam(call.State.PlayersTeam);
    if (!team) return {{"s", MembersStatus::NotInTeam}};
    return {{"s", MembersStatus::Ok}, {"m", Members(call.State, *team)}};
}

Json GetAvailableTeams(const Call& call, Player&) {
    if (FindTeam(call.State.PlayersTeam)) return {{"s", AvailableStatus::AlreadyInTeam}};
    const auto isOpenToPlayer = [&](const Team& team) {
        // The level limit is inclusive: a player of level 20 may join a team that asks for 20.
        // Both keys are read from the body here, so a request without them ends in HTTP 400.
        return team.Language == call.Get<int>("lg") && team.MinLevel <= call.Get<std::int64_t>("ul");
    };
    return {{"s", AvailableStatus::Ok}, {"t", TeamsWhere(call.State, isOpenToPlayer)}};
}

Json GetTeamsMinimalInfo(const Call& call, Player&) {
    Json teams = Json::array();
    // Keeps the order and the duplicates of the request, and leaves out unknown ids without an
    // error.
    for (const auto& id : call.Get<std::vector<std::string>>("tids")) {
        if (const Team* team = FindTeam(id)) teams.push_back(MinimalInfo(*team));
    }
    return {{"t", teams}};
}

// Finds the text anywhere in the name, whatever the case: "sta" matches "All Stars". An empty text
// matches no team, because the search then returns an empty range.
Json SearchTeamsByName(const Call& call, Player&) {
    const std::string wanted = call.Text("n");
    const auto matches = [&](const Team& team) {
        // The byte is taken as unsigned because std::tolower is undefined for negative values
        // other than EOF, which bytes of non-ASCII letters could become.
        const auto fold = [](unsigned char byte) { return std::tolower(byte); };
        return !std::ranges::search(team.Name, wanted, {}, fold, fold).empty();
    };
    return {{"t", TeamsWhere(call.State, matches)}};
}

}  // namespace

void AddTeamRoutes(Router& router) {
    router.ForPlayer("/Team/GetCurrentTeamInfo", GetCurrentTeamInfo);
    router.ForPlayer("/Team/GetCurrentTeamMembers", GetCurrentTeamMembers);
    router.ForPlayer("/Team/GetAvailableTeams", GetAvailableTeams);
    router.ForPlayer("/Team/GetTeamsMinimalInfo", GetTeamsMinimalInfo);
    router.ForPlayer("/Team/SearchTeamsByName", SearchTeamsByName);
}

}  // namespace tessary::services
