/*
 * Holds the plain data that the team calls return, from a single member up to whole responses.
 * Responses contain lists of the smaller records, and each type reads itself through Fields and
 * prints itself through ToString. Numbers and enums start at zero, so a record is in a defined
 * state before any JSON reaches it.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/optional.h"
#include "platform/json/json.h"
#include "platform/text/date_time.h"

namespace tessary::backend {

// The numbers themselves are sent, for example "lg":3 for German, so an existing entry has to keep
// its number.
enum class Language {
    French = 1,
    English = 2,
    German = 3,
    Spanish = 4,
    Dutch = 5,
    Portuguese = 6,
    Italian = 7,
    Turkish = 8
};
enum class TeamVisibility { VisibleToEveryone = 1, VisibleButPrivate = 2 };
enum class MemberRole { Admin = 1, Member = 2 };
enum class GetAvailableTeamStatus { Ok = 1, AlreadyInTeam = 2 };
// Like its neighbours it starts at 1, which leaves the 0 of a value-initialized Status distinct
// from each named state.
enum class GetCurrentTeamMembersStatus { Ok = 1, NotInTeam = 2 };

struct TeamMinimalInfo {
    std::string Id;
    std::string Name;
    std::string Logo;

    // The key is the bare id, the same form in which callers name teams in a request.
    std::string GetCacheKey() const { return Id; }
    void Fields(JsonFields& json);
    std::string ToString() const;
};

struct TeamBasicInfo {
    std::string Id;
    std::string OwnerId;
    std::string Name;
    std::string Description;
    std::string Logo;
    int64_t MinLevelToJoin = 0;
    int MaxMemberCount = 0;
    int MemberCount = 0;
    std::string EntryConditions;
    // The type is qualified because the member bears the same name and hides it inside the struct.
    backend::Language Language{};
    TeamVisibility Visibility{};
    DateTime CreateDate;

    void Fields(JsonFields& json);
    std::string ToString() const;
};

struct TeamMember {
    std::string UserId;
    MemberRole Role{};
    int64_t Level = 0;
    DateTime ArrivalDate;

    void Fields(JsonFields& json);
    std::string ToString() const;
};

struct TeamInfoWithMembers {
    TeamBasicInfo BasicInfo{};
    std::vector<TeamMember> Members;

    void Fields(JsonFields& json);
    std::string ToString() const;
};

struct GetCurrentTeamInfoResponse {
    // Filled by Fields when the reply holds a team with a non-empty id, so test it before reading
    // Value.
    Optional<TeamInfoWithMembers> TeamInfo;  ///< Empty for a player who is in no team.

    void Fields(JsonFields& json);
    std::string ToString() const;
};

struct GetCurrentTeamMembersResponse {
    GetCurrentTeamMembersStatus Status{};
    std::vector<TeamMember> Members;

    void Fields(JsonFields& json);
    std::string ToString() const;
};

struct GetAvailableTeamsResponse {
    GetAvailableTeamStatus Status{};
    std::vector<TeamBasicInfo> Teams;

    void Fields(JsonFields& json);
    std::string ToString() const;
};

struct GetTeamsMinimalInfoResponse {
    std::vector<TeamMinimalInfo> Teams;

    void Fields(JsonFields& json);
    std::string ToString() const;
};

struct SearchTeamsByNameResponse {
    std::vector<TeamBasicInfo> Teams;

    void Fields(JsonFields& json);
    std::string ToString() const;
};

}  // namespace tessary::backend
