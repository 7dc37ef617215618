/*
 * Ties the team score records to their JSON keys and prints them for people. The responses nest
 * lists of team and member scores, whose own Fields methods read the entries. The queued score
 * gain differs from the rest: its optional level has to pass through text, in either direction,
 * before it fits the record. The same short key can mean different things in different records, so
 * check each list on its own.
 */
#include "backend/team/team_score_records.h"

#include "backend/http/text_form.h"

namespace tessary::backend {

void TeamScore::Fields(JsonFields& json) {
    // A team's id travels under "uid" here, as in the two ranked team records, whereas
    // AddTeamScoreInfo keeps "uid" for the user and puts the team under "tid".
    json("uid", TeamId)("s", Score)("lp", LastPlayedTimestamp);
}

std::string TeamScore::ToString() const {
    return TextForm({{"TeamId", TeamId}, {"Score", Score}, {"LastPlayedTimestamp", LastPlayedTimestamp}});
}

void MemberScore::Fields(JsonFields& json) {
    // The status moves to "st" because "s" is already the score in this record.
    json("uid", UserId)("s", Score)("lp", LastPlayedTimestamp)("st", Status);
}

std::string MemberScore::ToString() const {
    return TextForm(
        {{"UserId", UserId}, {"Score", Score}, {"LastPlayedTimestamp", LastPlayedTimestamp}, {"Status", Status}});
}

void GetCurrentTeamGroupResponse::Fields(JsonFields& json) {
    json("s", Status)("ts", TeamScores)("ms", MemberScores);
}

std::string GetCurrentTeamGroupResponse::ToString() const {
    return TextForm({{"Status", Status}, {"TeamScores", TeamScores}, {"MemberScores", MemberScores}});
}

void RankedTeamScore::Fields(JsonFields& json) {
    json("uid", TeamId)("rk", Rank)("s", Score)("rw", Reward);
}

std::string RankedTeamScore::ToString() const {
    return TextForm({{"TeamId", TeamId}, {"Rank", Rank}, {"Score", Score}, {"Reward", Reward}});
}

void RankedMemberScore::Fields(JsonFields& json) {
    json("uid", UserId)("rk", Rank)("s", Score)("rw", Reward)("st", Status);
}

std::string RankedMemberScore::ToString() const {
    return TextForm({{"UserId", UserId}, {"Rank", Rank}, {"Score", Score}, {"Reward", Reward}, {"Status", Status}});
}

void GetLastPeriodTeamResultResponse::Fields(JsonFields& json) {
    // This response has its status under "st", unlike GetCurrentTeamGroupResponse, which has it
    // under "s". Swapping them would leave the status unread.
    json("st", Status)("sid", SeasonId)("pid", PeriodId)("lid", LeagueId)("ts", TeamScores)("ms", MemberScores);
}

std::string GetLastPeriodTeamResultResponse::ToString() const {
    return TextForm({{"Status", Status},
                     {"SeasonId", SeasonId},
                     {"PeriodId", PeriodId},
                     {"LeagueId", LeagueId},
                     {"TeamScores", TeamScores},
                     {"MemberScores", MemberScores}});
}

void TopRankedScore::Fields(JsonFields& json) {
    json("uid", TeamId)("rk", Rank)("s", Score);
}

std::string TopRankedScore::ToString() const {
    return TextForm({{"TeamId", TeamId}, {"Rank", Rank}, {"Score", Score}});
}

void GetTopLeaderboardResponse::Fields(JsonFields& json) {
    json("s", Status)("ts", TeamScores);
}

std::string GetTopLeaderboardResponse::ToString() const {
    return TextForm({{"Status", Status}, {"TeamScores", TeamScores}});
}

void AddTeamScoreResponse::Fields(JsonFields& json) {
    // Both totals come back in one reply: "ns" fills NewScore and "nus" fills NewUserScore.
    json("ss", TeamScoreStatus)("ns", NewScore)("nus", NewUserScore);
}

std::string AddTeamScoreResponse::ToString() const {
    return TextForm({{"TeamScoreStatus", TeamScoreStatus}, {"NewScore", NewScore}, {"NewUserScore", NewUserScore}});
}

void AddTeamScoreInfo::Fields(JsonFields& json) {
    json("id", Id)("gid", GameId)("tid", TeamId)("sid", SeasonId)("uid", UserId)("s", Score);
    // The file holds the level as text.
    std::optional<std::string> level;
    // A level of 12 becomes the text "12", while an empty one leaves the text empty too.
    if (UserLevel) level = std::to_string(*UserLevel);
    // One call serves both directions: it writes the text prepared above, or replaces it with what
    // was read.
    json("ul", level);
    // The text flows back into the record on a read alone, so writing leaves UserLevel as it was.
    // A level that was not in the file reaches the parser as empty text.
    if (json.IsReading()) UserLevel = TryParseLong(level.value_or(""));
}

std::string AddTeamScoreInfo::ToString() const {
    return TextForm({{"Id", Id},
                     {"GameId", GameId},
                     {"TeamId", TeamId},
                     {"SeasonId", SeasonId},
                     {"UserId", UserId},
                     {"Score", Score},
                     {"UserLevel", UserLevel}});
}

}  // namespace tessary::backend
