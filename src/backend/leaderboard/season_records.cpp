/*
 * Fills the season, period and reward records from JSON and prints them as text. Plain members go
 * through JsonFields by key, while dates, time spans, optional ids and filters are read by helpers
 * and then assigned. Those assignments run one way, from the JSON into the record. Replies nest:
 * reading the active seasons reads each ActiveSeason, which in turn reads its current and next
 * periods. ToString follows the order of declaration in the header, not the order of reading.
 */
#include "backend/leaderboard/season_records.h"

#include <algorithm>

#include "backend/http/text_form.h"
#include "backend/http/wire_fields.h"

namespace tessary::backend {

void CurrentPeriod::Fields(JsonFields& json) {
    json("id", Id)("lk", LocalizationKey);
    // The time left comes as a number of seconds and the two dates as Unix times, so each needs
    // its own helper to become a TimeSpan or a DateTime.
    RemainingTime = ReadSeconds(json, "rs");
    StartDate = ReadUnixDate(json, "pst");
    EndDate = ReadUnixDate(json, "pet");
    RewardId = ReadOptionalId(json, "rid");
}

std::string CurrentPeriod::ToString() const {
    return TextForm({{"Id", Id},
                     {"LocalizationKey", LocalizationKey},
                     {"RemainingTime", RemainingTime},
                     {"StartDate", StartDate},
                     {"EndDate", EndDate},
                     {"RewardId", RewardId}});
}

void NextPeriod::Fields(JsonFields& json) {
    json("id", Id)("lk", LocalizationKey);
    // A coming period is described by spans alone, with no dates. With "tts" 3600 and "d" 600 it
    // starts an hour after the reply and ends 4200 seconds after it.
    TimeToStart = ReadSeconds(json, "tts");
    Duration = ReadSeconds(json, "d");
    RewardId = ReadOptionalId(json, "rid");
}

std::string NextPeriod::ToString() const {
    return TextForm({{"Id", Id},
                     {"LocalizationKey", LocalizationKey},
                     {"TimeToStart", TimeToStart},
                     {"Duration", Duration},
                     {"RewardId", RewardId}});
}

void ActiveSeason::Fields(JsonFields& json) {
    // NextPeriods is read here, ahead of the sort at the end of this method, which needs each
    // TimeToStart to be filled in.
    json("sid", Id)("lcid", LeaderboardConfigId)("lt", LeaderboardType)("slk", LocalizationKey)("np", NextPeriods);
    // The filters travel as one string, which FilterCollection takes apart; the same holds for the
    // other records with an "f" key.
    Filters = FilterCollection(ReadValue<std::string>(json, "f"));
    RemainingTime = ReadSeconds(json, "srs");
    StartDate = ReadUnixDate(json, "sst");
    EndDate = ReadUnixDate(json, "set");
    // Only an Id of 1 or more counts as a real period. A CurrentPeriod left at its defaults has Id
    // 0, so it is dropped and the Optional of a fresh record stays unset, instead of showing
    // callers a period with empty dates.
    if (const auto period = ReadValue<backend::CurrentPeriod>(json, "cp"); period.Id >= 1) {
        CurrentPeriod = Optionals::Of(period);
    }
    // The empty braces stand for the default less-than, applied to TimeToStart. Being stable, the
    // sort keeps the reply's order for equal times: 300, 60, 300 seconds becomes 60, then the
    // first 300, then the second.
    std::ranges::stable_sort(NextPeriods, {}, &NextPeriod::TimeToStart);
}

std::string ActiveSeason::ToString() const {
    return TextForm({{"Id", Id},
                     {"Filters", Filters},
                     {"RemainingTime", RemainingTime},
                     {"StartDate", StartDate},
                     {"EndDate", EndDate},
                     {"LeaderboardConfigId", LeaderboardConfigId},
                     {"LeaderboardType", LeaderboardType},
                     {"LocalizationKey", LocalizationKey},
                     {"CurrentPeriod", CurrentPeriod},
                     {"NextPeriods", NextPeriods}});
}

void GetActiveSeasonsResponse::Fields(JsonFields& json) {
    json("s", Status)("cs", CurrentSeasons);
}

std::string GetActiveSeasonsResponse::ToString() const {
    return TextForm({{"Status", Status}, {"CurrentSeasons", CurrentSeasons}});
}

// Carries more than an id: the filters, the leaderboard type and the wait until the start come
// with it.
void NextSeasonId::Fields(JsonFields& json) {
    json("id", Id)("lt", LeaderboardType);
    Filters = FilterCollection(ReadValue<std::string>(json, "f"));
    TimeToStart = ReadSeconds(json, "tts");
}

std::string NextSeasonId::ToString() const {
    return TextForm(
        {{"Id", Id}, {"Filters", Filters}, {"TimeToStart", TimeToStart}, {"LeaderboardType", LeaderboardType}});
}

void GetNextSeasonsResponse::Fields(JsonFields& json) {
    // The list stays in the order of the reply, unlike ActiveSeason::NextPeriods. Whoever needs
    // the soonest season has to compare TimeToStart.
    json("s", Status)("ns", NextSeasons);
}

std::string GetNextSeasonsResponse::ToString() const {
    return TextForm({{"Status", Status}, {"NextSeasons", NextSeasons}});
}

void Period::Fields(JsonFields& json) {
    json("id", Id)("lk", LocalizationKey)("a", IsActive);
    // The date keys vary by record: "st" and "et" here, "pst" and "pet" in CurrentPeriod, "sst"
    // and "set" in ActiveSeason.
    StartDate = ReadUnixDate(json, "st");
    EndDate = ReadUnixDate(json, "et");
    RewardId = ReadOptionalId(json, "rid");
}

std::string Period::ToString() const {
    return TextForm({{"Id", Id},
                     {"StartDate", StartDate},
                     {"EndDate", EndDate},
                     {"RewardId", RewardId},
                     {"LocalizationKey", LocalizationKey},
                     {"IsActive", IsActive}});
}

void GetSeasonResponse::Fields(JsonFields& json) {
    // LeaderboardConfigId is "lid" here but "lcid" in ActiveSeason, and the active flag is "ia"
    // where Period has "a".
    json("id", Id)("gid", GameId)("lid", LeaderboardConfigId)("lk", LocalizationKey)("ia", IsActive)("p", Periods);
    Filters = FilterCollection(ReadValue<std::string>(json, "f"));
    StartDate = ReadUnixDate(json, "st");
    EndDate = ReadUnixDate(json, "et");
}

std::string GetSeasonResponse::ToString() const {
    return TextForm({{"Id", Id},
                     {"GameId", GameId},
                     {"LeaderboardConfigId", LeaderboardConfigId},
                     {"Filters", Filters},
                     {"StartDate", StartDate},
                     {"EndDate", EndDate},
                     {"LocalizationKey", LocalizationKey},
                     {"IsActive", IsActive},
                     {"Periods", Periods}});
}

void RewardItem::Fields(JsonFields& json) {
    // The reward passes through as one string; the JSON inside it is not parsed here.
    json("rk", Rank)("rw", Reward);
}

std::string RewardItem::ToString() const {
    return TextForm({{"Rank", Rank}, {"Reward", Reward}});
}

void GetRewardConfigurationResponse::Fields(JsonFields& json) {
    json("id", Id)("gid", GameId)("n", ConfigurationName)("rt", RewardType)("i", RewardItems);
}

std::string GetRewardConfigurationResponse::ToString() const {
    return TextForm({{"Id", Id},
                     {"GameId", GameId},
                     {"ConfigurationName", ConfigurationName},
                     {"RewardType", RewardType},
                     {"RewardItems", RewardItems}});
}

}  // namespace tessary::backend
