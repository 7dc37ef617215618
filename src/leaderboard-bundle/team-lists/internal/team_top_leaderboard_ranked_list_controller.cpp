/*
 * Shows the top teams of the game in the bound row list. The player's team id comes first, because
 * the leaderboard request takes it and the pinned row depends on it; then the scores become ranked
 * rows, get their names and logos, and replace the list in one last step. Guarded makes an error
 * outcome of a throw from these steps.
 */
#include "leaderboard-bundle/team-lists/internal/team_list_steps.h"

namespace tessary::leaderboard_bundle {
namespace {

/// The best teams of the game, with the player's own pinned if there is one.
class TeamTopLeaderboardRankedListController {
public:
    using Error = PrepareToShowTopLeaderboardRankedListError;
    using Outcome = BundleOutcome<Error>;

    Task<Outcome> SafePrepareToShowTopLeaderboardRankedList(CancellationToken token) {
        return Guarded(ShowTopTeams(std::move(token)));
    }

private:
    Task<Outcome> ShowTopTeams(CancellationToken token) {
        const auto team = co_await clientBundleTeamService->SafeGetCurrentTeamIdAsync(token);
        // A player without a team still sees the list, so NotInTeam goes on with an empty team id
        // and only the other errors end here.
        if (team.IsErr() && team.UnsafeGetErr().Error != GetCurrentTeamInfoError::NotInTeam)
            co_return TeamIdFailure<Outcome>(team.UnsafeGetErr());
        const auto teamId = team.IsErr() ? std::nullopt : std::optional(team.UnsafeUnwrap());

        const auto top =
            co_await teamLeaderboardService->GetTopLeaderboardAsync(authenticationService->GetGameId(), teamId, token);
        switch (top.Status) {
            using Status = backend::GetTopLeaderboardStatus;
            case Status::Ok:
            // A team without a rank is no failure: the top teams are shown all the same.
            case Status::TeamNotRanked: break;
            case Status::NotEnabled: co_return Failure<Outcome>(Error::NotEnabled);
            case Status::Error: co_return Failure<Outcome>(Error::Error);
            default: throw UnknownValue("GetTopLeaderboardStatus", top.Status);
        }

        std::vector<TopTeamRow> rows;
        // The size before the push gives the rank, so the first entry gets 1 and the third gets 3.
        for (const backend::TopRankedScore& entry : top.TeamScores)
            rows.push_back({static_cast<int>(rows.size() + 1), entry.TeamId, entry.Score});
        rows = co_await teamNames.ResolveAsync(std::move(rows), token);
        // Without a team there is no id to look for, and no row is pinned.
        topTeamRecycler->RepopulateList(rows,
                                        teamId ? StickyIndexOf(rows, *teamId, &TopTeamRow::TeamId) : std::nullopt);
        co_return Outcome::Ok();
    }

    TeamNameResolver teamNames;
    Inject<ITeamRowList<TopTeamRow>> topTeamRecycler;
    Inject<backend::IAuthenticationService> authenticationService;
    Inject<backend::ITeamLeaderboardService> teamLeaderboardService;
    Inject<IClientBundleTeamService> clientBundleTeamService;
};

}  // namespace

void BindTeamTopLeaderboardRankedListController(Container& container) {
    using Controller = TeamTopLeaderboardRankedListController;
    // Keeps a binding of the service that the container already has, instead of adding a second
    // one.
    if (!container.HasBinding<ClientBundleTeamTopLeaderboardUiService>())
        container.Bind<ClientBundleTeamTopLeaderboardUiService>().Lazy();
    container.Bind<Controller>();
    BindOperation<SafePrepareToShowTopLeaderboardRankedListFunc, Controller>(
        container, &Controller::SafePrepareToShowTopLeaderboardRankedList);
}

}  // namespace tessary::leaderboard_bundle
