/*
 * Team queries of the service, in pairs: a Safe method passes the work method of the same name
 * through the gates for eligibility and login, and the work method then talks to the team service.
 * Refusals by the server come back as error values, while statuses the code does not know are
 * thrown for the gates to convert. The queries share the remembered team ID, which is dropped when
 * the server says that the player has no team. Call the work methods through their Safe twins,
 * since they do no checks themselves.
 */
#include "leaderboard-bundle/services/internal/gates.h"

namespace tessary::leaderboard_bundle {

auto ClientBundleService::SafeGetCurrentTeamInfoAsync(CancellationToken token)
    -> Task<TeamAnswer<backend::TeamInfoWithMembers>> {
    return TryGetTeamUserEligibilityAndThenTrySafeLoginIfNeededAndThenAsync(token,
                                                                            &ClientBundleService::GetCurrentTeamInfo);
}

auto ClientBundleService::GetCurrentTeamInfo(CancellationToken token)
    -> Task<TeamAnswer<backend::TeamInfoWithMembers>> {
    using Result = TeamAnswer<backend::TeamInfoWithMembers>;
    // An absent TeamInfo is how this reply says that the player is in no team; there is no status
    // to examine.
    const auto reply = co_await teamService->GetCurrentTeamInfoAsync(lastGameId, token);
    if (reply.TeamInfo) co_return Result::Ok(*reply.TeamInfo);
    // Without this, GetCurrentTeamId would go on answering with the remembered ID, as it does not
    // ask the server while it has one.
    ClearCurrentTeamId();
    co_return Failure<Result>(GetCurrentTeamInfoError::NotInTeam);
}

auto ClientBundleService::SafeGetCurrentTeamIdAsync(CancellationToken token) -> Task<TeamAnswer<std::string>> {
    return TryGetTeamUserEligibilityAndThenTrySafeLoginIfNeededAndThenAsync(token,
                                                                            &ClientBundleService::GetCurrentTeamId);
}

auto ClientBundleService::GetCurrentTeamId(CancellationToken token) -> Task<TeamAnswer<std::string>> {
    // A remembered ID is returned without a request, though the caller has already been through
    // the gates.
    if (currentTeamId) co_return TeamAnswer<std::string>::Ok(*currentTeamId);
    // Goes through the Safe variant, so the gates run a second time here, and a failed request
    // arrives as an error in team, not as an exception.
    const auto team = co_await SafeGetCurrentTeamInfoAsync(token);
    // Success is reduced to the ID, which is also remembered for the next call. GetCurrentTeamInfo
    // itself does not store it.
    co_return team.Map([](const backend::TeamInfoWithMembers& info) { return info.BasicInfo.Id; })
        .Do([this](const std::string& teamId) { SetCurrentTeamId(teamId); });
}

auto ClientBundleService::SafeGetCurrentTeamMembersAsync(CancellationToken token) -> Task<MembersAnswer> {
    return TryGetTeamUserEligibilityAndThenTrySafeLoginIfNeededAndThenAsync(
        token, &ClientBundleService::GetCurrentTeamMembers);
}

auto ClientBundleService::GetCurrentTeamMembers(CancellationToken token) -> Task<MembersAnswer> {
    const auto reply = co_await teamService->GetCurrentTeamMembersAsync(lastGameId, token);
    switch (reply.Status) {
        case backend::GetCurrentTeamMembersStatus::Ok: co_return MembersAnswer::Ok(reply.Members);
        case backend::GetCurrentTeamMembersStatus::NotInTeam:
            // The same reason as in GetCurrentTeamInfo: the remembered ID must go before the
            // caller learns that there is no team.
            ClearCurrentTeamId();
            co_return Failure<MembersAnswer>(GetCurrentTeamMembersError::NotInTeam);
    }
    // Reached only by a status with no case above. A new status needs its own case, or callers
    // will see it as a general failure.
    throw UnknownValue("GetCurrentTeamMembersStatus", reply.Status);
}

auto ClientBundleService::SafeGetSuggestedTeamsAsync(int64_t userLevel, backend::Language language,
                                                     CancellationToken token) -> Task<SuggestionsAnswer> {
    // The extra arguments follow the method in the order of its parameters; the gates add the
    // token as the last one.
    return TryGetTeamUserEligibilityAndThenTrySafeLoginIfNeededAndThenAsync(
        token, &ClientBundleService::GetSuggestedTeams, userLevel, language);
}

auto ClientBundleService::GetSuggestedTeams(int64_t userLevel, backend::Language language, CancellationToken token)
    -> Task<SuggestionsAnswer> {
    const auto reply = co_await teamService->GetAvailableTeamsAsync(lastGameId, userLevel, language, token);
    switch (reply.Status) {
        case backend::GetAvailableTeamStatus::Ok: co_return SuggestionsAnswer::Ok(reply.Teams);
        case backend::GetAvailableTeamStatus::AlreadyInTeam:
            co_return Failure<SuggestionsAnswer>(GetAvailableTeamsError::AlreadyInTeam);
    }
    throw UnknownValue("GetAvailableTeamStatus", reply.Status);
}

auto ClientBundleService::SafeSearchTeamsByNameAsync(std::string name, CancellationToken token) -> Task<Answer<Teams>> {
    return TryGetTeamUserEligibilityAndThenTrySafeLoginIfNeededAndThenAsync(
        token, &ClientBundleService::SearchTeamsByName, name);
}

auto ClientBundleService::SearchTeamsByName(std::string name, CancellationToken token) -> Task<Answer<Teams>> {
    // The search reply has no status to check, so a search that finds nothing is a success with an
    // empty list.
    co_return Answer<Teams>::Ok((co_await teamService->SearchTeamsByNameAsync(lastGameId, name, token)).Teams);
}

}  // namespace tessary::leaderboard_bundle
