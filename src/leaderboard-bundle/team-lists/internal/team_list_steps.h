#pragma once

#include <functional>
#include <map>

#include "backend/team/team_services.h"
#include "leaderboard-bundle/ranked-list/ranked_users.h"
#include "leaderboard-bundle/services/client_bundle.h"
#include "leaderboard-bundle/services/internal/failures.h"
#include "leaderboard-bundle/team-lists/team_lists.h"

namespace tessary::leaderboard_bundle {

template <class TEntry, class Projection>
std::vector<std::string> IdsOf(const std::vector<TEntry>& entries, Projection idOf) {
    std::vector<std::string> ids;
    for (const TEntry& entry : entries) ids.push_back(std::invoke(idOf, entry));
    return ids;
}

/// Makes an error result of whatever the steps throw.
template <class TOutcome>
Task<TOutcome> Guarded(Task<TOutcome> steps) {
    try {
        co_return co_await steps;
    } catch (...) {
        co_return FailureFromCaught<TOutcome>();
    }
}

/// The error of a team query under the same number, without its exception. `own` is the one value that is not a gate's.
template <class TOutcome, class TError>
TOutcome Renumber(const ClientBundleError<TError>& error, std::string_view enumName, std::optional<TError> own = {}) {
    if (error.Error != own && !IsGateError(error)) throw UnknownValue(enumName, error.Error);
    return Failure<TOutcome>(static_cast<ErrorOf<TOutcome>>(error.Error));
}

/// For an error of the team id other than `NotInTeam`, which each list takes in its own way.
template <class TOutcome>
TOutcome TeamIdFailure(const ClientBundleError<GetCurrentTeamInfoError>& error) {
    if (error.Error == GetCurrentTeamInfoError::InnerException) return PassOn<TOutcome>(error);
    return Renumber<TOutcome>(error, "GetCurrentTeamInfoError");
}

template <class Func, class Controller, class Operation>
void BindOperation(Container& container, Operation operation) {
    container.BindFactory<Func>([&container, operation] {
        return std::make_shared<Func>(std::bind_front(operation, &container.Resolve<Controller>()));
    });
}

/// A member of a list controller.
class TeamNameResolver {
public:
    /// Fills in the names and logos, with one request for all the teams.
    template <class TRow>
    Task<std::vector<TRow>> ResolveAsync(std::vector<TRow> rows, CancellationToken token) {
        const auto reply = co_await teamService->GetTeamsMinimalInfoAsync(authenticationService->GetGameId(),
                                                                          IdsOf(rows, &TRow::TeamId), token);
        std::map<std::string, backend::TeamMinimalInfo> teams;
        for (const backend::TeamMinimalInfo& team : reply.Teams) teams[team.Id] = team;

        std::vector<Task<std::string>> names;
        for (TRow& row : rows) {
            if (const auto team = teams.find(row.TeamId); team != teams.end()) {
                row.Logo = team->second.Logo;
                names.push_back(FromResult(team->second.Name));
            } else {
                names.push_back((*getTeamDisplayNameIfEmptyFunc)({.Id = row.TeamId}, token));
            }
        }
        co_await WhenAll(std::vector<Task<>>(names.begin(), names.end()));
        for (size_t i = 0; i < rows.size(); ++i) rows[i].DisplayName = names[i].Result();
        co_return rows;
    }

private:
    Inject<backend::IAuthenticationService> authenticationService;
    Inject<backend::ITeamService> teamService;
    Inject<GetTeamDisplayNameIfEmptyFunc> getTeamDisplayNameIfEmptyFunc;
};

}  // namespace tessary::leaderboard_bundle
