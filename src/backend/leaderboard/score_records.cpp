/*
 * Ties each score record to its JSON keys and to a readable text. Every record has the same pair
 * of methods: Fields passes short keys with the members to JsonFields, and ToString lists the same
 * members under their full names. A new member therefore needs an entry in both. Keys have meaning
 * only inside their own record, so they can't be carried from one to another.
 */
#include "backend/leaderboard/score_records.h"

#include "backend/http/text_form.h"

namespace tessary::backend {

void AddScoreResponse::Fields(JsonFields& json) {
    json("ss", ScoreStatus)("ns", NewScore);
}

std::string AddScoreResponse::ToString() const {
    return TextForm({{"ScoreStatus", ScoreStatus}, {"NewScore", NewScore}});
}

void UserScore::Fields(JsonFields& json) {
    json("uid", UserId)("s", Score)("lp", LastPlayedTimestamp);
}

std::string UserScore::ToString() const {
    return TextForm({{"UserId", UserId}, {"Score", Score}, {"LastPlayedTimestamp", LastPlayedTimestamp}});
}

void GetCurrentGroupResponse::Fields(JsonFields& json) {
    // Here "s" is the status, while inside each UserScore under "gs" the same key is the score.
    json("s", Status)("gs", GroupScores);
}

std::string GetCurrentGroupResponse::ToString() const {
    return TextForm({{"Status", Status}, {"GroupScores", GroupScores}});
}

void PendingResult::Fields(JsonFields& json) {
    json("sid", SeasonId)("pid", PeriodId)("lid", LeagueId)("gid", GroupId);
}

std::string PendingResult::ToString() const {
    return TextForm({{"SeasonId", SeasonId}, {"PeriodId", PeriodId}, {"LeagueId", LeagueId}, {"GroupId", GroupId}});
}

void GetUserStatusResponse::Fields(JsonFields& json) {
    // Here "s" is the score and the status has "us". Mind the close pair: "prs" is the list of
    // season ids, "pr" the list of full PendingResult records.
    json("us", UserStatus)("s", Score)("prs", PendingResultSeasonIds)("pr", PendingResults);
}

std::string GetUserStatusResponse::ToString() const {
    return TextForm({{"UserStatus", UserStatus},
                     {"Score", Score},
                     {"PendingResultSeasonIds", PendingResultSeasonIds},
                     {"PendingResults", PendingResults}});
}

void RankedScore::Fields(JsonFields& json) {
    json("uid", UserId)("rk", Rank)("s", Score)("rw", Reward);
}

std::string RankedScore::ToString() const {
    return TextForm({{"UserId", UserId}, {"Rank", Rank}, {"Score", Score}, {"Reward", Reward}});
}

void GetLastPeriodResultResponse::Fields(JsonFields& json) {
    // The status is "st" here, not "s" as in GetCurrentGroupResponse.
    json("st", Status)("sid", SeasonId)("pid", PeriodId)("lid", LeagueId)("sc", Scores);
}

std::string GetLastPeriodResultResponse::ToString() const {
    return TextForm({{"Status", Status},
                     {"SeasonId", SeasonId},
                     {"PeriodId", PeriodId},
                     {"LeagueId", LeagueId},
                     {"Scores", Scores}});
}

void SetResultDisplayedResponse::Fields(JsonFields& json) {
    json("s", Status);
}

std::string SetResultDisplayedResponse::ToString() const {
    return TextForm({{"Status", Status}});
}

void AddScoreInfo::Fields(JsonFields& json) {
    // Id has to stay among the fields, since GetCacheKey returns it: a record rebuilt from JSON
    // without it would have an empty cache key.
    json("id", Id)("gid", GameId)("sid", SeasonId)("uid", UserId)("s", Score);
}

std::string AddScoreInfo::ToString() const {
    return TextForm({{"Id", Id}, {"GameId", GameId}, {"SeasonId", SeasonId}, {"UserId", UserId}, {"Score", Score}});
}

}  // namespace tessary::backend
