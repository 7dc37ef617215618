/*
 * Turns the backend's running season into the bundle's own result and gives the result types their
 * text form. From copies the season and picks its periods, while the ToString methods pass pairs
 * of name and value to TextForm. A field that is added to a type shows up in its text only when it
 * is listed here as well.
 */
#include "leaderboard-bundle/entities/results.h"

#include "backend/http/text_form.h"

namespace tessary::leaderboard_bundle {

using backend::TextForm;

std::string UserAuthenticationStatus::ToString() const {
    return TextForm(
        {{"IsLoggedIn", IsLoggedIn}, {"UserId", UserId}, {"LinkTypes", LinkTypes}, {"LastLoginType", LastLoginType}});
}

std::string SeasonInfo::ToString() const {
    return TextForm({{"Id", Id},
                     {"Filters", Filters},
                     {"RemainingTime", RemainingTime},
                     {"StartDate", StartDate},
                     {"EndDate", EndDate},
                     {"LeaderboardConfigId", LeaderboardConfigId},
                     {"LeaderboardType", LeaderboardType},
                     {"LocalizationKey", LocalizationKey}});
}

// Season is filled by position, so the eight values must follow the order in which SeasonInfo
// declares its fields. Swapping StartDate and EndDate would still compile. Only the first of
// NextPeriods is kept: with two periods ahead, the second is dropped. The test for an empty list
// has to come before front(), which needs at least one entry.
GetCurrentSeasonInfoResult GetCurrentSeasonInfoResult::From(const backend::ActiveSeason& season) {
    return {.Season = {season.Id, season.Filters, season.RemainingTime, season.StartDate, season.EndDate,
                       season.LeaderboardConfigId, season.LeaderboardType, season.LocalizationKey},
            .CurrentPeriod = season.CurrentPeriod,
            .NextPeriod = season.NextPeriods.empty() ? Optionals::Empty<NextPeriodInfo>()
                                                     : Optionals::Of(season.NextPeriods.front())};
}

std::string GetCurrentSeasonInfoResult::ToString() const {
    return TextForm({{"Season", Season}, {"CurrentPeriod", CurrentPeriod}, {"NextPeriod", NextPeriod}});
}

std::string GetAllCurrentSeasonsInfoResult::ToString() const {
    return TextForm({{"CurrentSeasons", CurrentSeasons}});
}

std::string NextSeason::ToString() const {
    return TextForm({{"Id", Id},
                     {"GameId", GameId},
                     {"LeaderboardConfigId", LeaderboardConfigId},
                     {"Filters", Filters},
                     {"StartDate", StartDate},
                     {"EndDate", EndDate},
                     {"TimeToStart", TimeToStart},
                     {"LocalizationKey", LocalizationKey},
                     {"IsActive", IsActive},
                     {"Periods", Periods}});
}

std::string CurrentGroupUserInfo::ToString() const {
    return TextForm({{"Rank", Rank}, {"Score", Score}});
}

}  // namespace tessary::leaderboard_bundle
