/*
 * Shows the members of the player's team in the bound row list. One coroutine fetches the members,
 * resolves their names and pictures, builds the rows and hands them over as its last step, so a
 * failure on the way leaves the list untouched. Guarded turns a throw from these steps into an
 * error outcome.
 */
#include "leaderboard-bundle/team-lists/internal/team_list_steps.h"

namespace tessary::leaderboard_bundle {
namespace {

/// The members of the player's team, with the player's row pinned.
class TeamMemberListController {
public:
    using Outcome = BundleOutcome<PrepareToShowCurrentTeamMembersListError>;

    Task<Outcome> SafePrepareToShowCurrentTeamMembersListAsync(CancellationToken token) {
        return Guarded(ShowMembers(std::move(token)));
    }

private:
    Task<Outcome> ShowMembers(CancellationToken token) {
        using Error = GetCurrentTeamMembersError;
        // NotInTeam is a result of this list in its own right, so Renumber lets it through beside
        // the gate errors; other values throw and end up in Guarded.
        const auto answer = co_await clientBundleTeamService->SafeGetCurrentTeamMembersAsync(token);
        if (answer.IsErr())
            co_return Renumber<Outcome, Error>(answer.UnsafeGetErr(), "GetCurrentTeamMembersError", Error::NotInTeam);

        // Refers into the answer, which the coroutine frame keeps alive across the next await.
        const std::vector<backend::TeamMember>& members = answer.UnsafeUnwrap();
        const auto users = co_await shownUsers.ResolveAsync(IdsOf(members, &backend::TeamMember::UserId), token);
        std::vector<TeamMemberRow> rows;
        // Relies on one user per member in the same order; index 0 becomes rank 1.
        for (size_t i = 0; i < members.size(); ++i)
            rows.push_back({members[i], static_cast<int>(i + 1), users[i].DisplayName, users[i].PictureId});
        recycler->RepopulateList(
            rows, StickyIndexOf(members, authenticationService->GetUserId(), &backend::TeamMember::UserId));
        co_return Outcome::Ok();
    }

    ShownUserResolver shownUsers;
    Inject<ITeamRowList<TeamMemberRow>> recycler;
    Inject<backend::IAuthenticationService> authenticationService;
    Inject<IClientBundleTeamService> clientBundleTeamService;
};

}  // namespace

void BindTeamMemberListController(Container& container) {
    using Controller = TeamMemberListController;
    container.Bind<ClientBundleTeamMemberUiService>();
    container.Bind<Controller>();
    BindOperation<SafePrepareToShowCurrentTeamMembersListFunc, Controller>(
        container, &Controller::SafePrepareToShowCurrentTeamMembersListAsync);
}

}  // namespace tessary::leaderboard_bundle
