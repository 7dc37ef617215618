/*
 * Ties the team records to the short JSON keys of the backend and gives each a readable text form.
 * A Fields method names the keys of its own record, and a record that holds others hands them to
 * JsonFields under one key, so a team reply is walked from the outside in. Dates and the optional
 * team need a step beyond the plain key list. The text forms use the member names instead of the
 * keys.
 */
#include "backend/team/team_records.h"

#include "backend/http/text_form.h"
#include "backend/http/wire_fields.h"

namespace tessary::backend {

void TeamMinimalInfo::Fields(JsonFields& json) {
    json("id", Id)("n", Name)("l", Logo);
}

std::string TeamMinimalInfo::ToString() const {
    return TextForm({{"Id", Id}, {"Name", Name}, {"Logo", Logo}});
}

void TeamBasicInfo::Fields(JsonFields& json) {
    json("id", Id)("oid", OwnerId)("n", Name)("d", Description)("l", Logo)("mlj", MinLevelToJoin)(
        "mmc", MaxMemberCount)("mc", MemberCount)("ec", EntryConditions)("lg", Language)("v", Visibility);
    // The date stays out of the chain above because ReadUnixDate returns the DateTime, which is
    // then assigned.
    CreateDate = ReadUnixDate(json, "cdt");
}

std::string TeamBasicInfo::ToString() const {
    return TextForm({{"Id", Id},
                     {"OwnerId", OwnerId},
                     {"Name", Name},
                     {"Description", Description},
                     {"Logo", Logo},
                     {"MinLevelToJoin", MinLevelToJoin},
                     {"MaxMemberCount", MaxMemberCount},
                     {"MemberCount", MemberCount},
                     {"EntryConditions", EntryConditions},
                     {"Language", Language},
                     {"Visibility", Visibility},
                     {"CreateDate", CreateDate}});
}

void TeamMember::Fields(JsonFields& json) {
    // Keys are unique within one record at most: "l" is the level here but the logo in
    // TeamMinimalInfo and TeamBasicInfo.
    json("uid", UserId)("r", Role)("l", Level);
    ArrivalDate = ReadUnixDate(json, "adt");
}

std::string TeamMember::ToString() const {
    return TextForm({{"UserId", UserId}, {"Role", Role}, {"Level", Level}, {"ArrivalDate", ArrivalDate}});
}

void TeamInfoWithMembers::Fields(JsonFields& json) {
    json("bi", BasicInfo)("m", Members);
}

std::string TeamInfoWithMembers::ToString() const {
    return TextForm({{"BasicInfo", BasicInfo}, {"Members", Members}});
}

void GetCurrentTeamInfoResponse::Fields(JsonFields& json) {
    // ReadValue gives a plain record, not an optional, so an empty id is the sign that there is no
    // team. TeamInfo is then left untouched, which in a fresh response means empty.
    if (auto team = ReadValue<TeamInfoWithMembers>(json, "ti"); !team.BasicInfo.Id.empty()) {
        TeamInfo = Optionals::Of(std::move(team));
    }
}

std::string GetCurrentTeamInfoResponse::ToString() const {
    return TextForm({{"TeamInfo", TeamInfo}});
}

void GetCurrentTeamMembersResponse::Fields(JsonFields& json) {
    // This "s" lies inside the payload and is separate from the "s" of the envelope around it.
    json("s", Status)("m", Members);
}

std::string GetCurrentTeamMembersResponse::ToString() const {
    return TextForm({{"Status", Status}, {"Members", Members}});
}

void GetAvailableTeamsResponse::Fields(JsonFields& json) {
    json("s", Status)("t", Teams);
}

std::string GetAvailableTeamsResponse::ToString() const {
    return TextForm({{"Status", Status}, {"Teams", Teams}});
}

void GetTeamsMinimalInfoResponse::Fields(JsonFields& json) {
    json("t", Teams);
}

std::string GetTeamsMinimalInfoResponse::ToString() const {
    return TextForm({{"Teams", Teams}});
}

void SearchTeamsByNameResponse::Fields(JsonFields& json) {
    json("t", Teams);
}

std::string SearchTeamsByNameResponse::ToString() const {
    return TextForm({{"Teams", Teams}});
}

}  // namespace tessary::backend
