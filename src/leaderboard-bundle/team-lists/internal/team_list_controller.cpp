/*
 * Fills the list of joinable teams, from suggestions for a level and language or from a search by
 * name. Both public methods start a different query and hand it to Show, which awaits it, looks up
 * the owners' names and fills the list. They differ otherwise only in how errors are translated.
 */
#include "leaderboard-bundle/team-lists/internal/team_list_steps.h"

namespace tessary::leaderboard_bundle {
namespace {

/// Teams that the player could join, each with its owner's name.
class TeamListController {
public:
    using SuggestionOutcome = BundleOutcome<PrepareToShowSuggestedTeamsListError>;
    using SearchOutcome = BundleOutcome<GenericError>;

    Task<SuggestionOutcome> SafePrepareToShowSuggestedTeamsList(int64_t userLevel, backend::Language language,
                                                                CancellationToken token) {
        // The error type is spelled out because it could not be deduced from a bare enumerator
        // passed as an optional. AlreadyInTeam is named as the one refusal that belongs to this
        // query.
        return Guarded(Show<SuggestionOutcome, GetAvailableTeamsError>(
            clientBundleTeamService->SafeGetSuggestedTeamsAsync(userLevel, language, token), "GetAvailableTeamsError",
            GetAvailableTeamsError::AlreadyInTeam, token));
    }

    Task<SearchOutcome> SafePrepareToShowSearchedByNameTeamsList(std::string name, CancellationToken token) {
        // The braces give an empty optional: a search has no refusal of its own, just the general
        // errors.
        return Guarded(Show<SearchOutcome, GenericError>(
            clientBundleTeamService->SafeSearchTeamsByNameAsync(std::move(name), token), "GenericError", {}, token));
    }

private:
    using Teams = std::vector<backend::TeamBasicInfo>;

    template <class TOutcome, class TError>
    Task<TOutcome> Show(Task<BundleResult<Teams, TError>> query, const char* errorName, std::optional<TError> ownError,
                        CancellationToken token) {
        const auto answer = co_await query;
        // Leaves before the list is touched, so a failed query keeps the rows shown earlier.
        if (answer.IsErr()) co_return Renumber<TOutcome>(answer.UnsafeGetErr(), errorName, ownError);

        const Teams& teams = answer.UnsafeUnwrap();
        // One owner ID per team, in team order, since the loop joins them by index: teams[2] is
        // shown with owners[2]. A player who owns two teams is therefore listed twice.
        const auto owners = co_await shownUsers.ResolveAsync(IdsOf(teams, &backend::TeamBasicInfo::OwnerId), token);
        std::vector<JoinableTeamRow> rows;
        for (size_t i = 0; i < teams.size(); ++i) rows.push_back({teams[i], owners[i].DisplayName});
        // No row is sticky, as none of these teams is singled out as the player's. An empty answer
        // still gets here and is passed on as an empty list, with an Ok outcome.
        recycler->RepopulateList(rows, std::nullopt);
        co_return TOutcome::Ok();
    }

    ShownUserResolver shownUsers;
    Inject<ITeamRowList<JoinableTeamRow>> recycler;
    Inject<IClientBundleTeamService> clientBundleTeamService;
};

}  // namespace

void BindTeamListController(Container& container) {
    using Controller = TeamListController;
    container.Bind<ClientBundleTeamUiService>();
    container.Bind<Controller>();
    // Callers ask for the function type and need not know the controller, so a changed method
    // signature has to match that type too.
    BindOperation<SafePrepareToShowSuggestedTeamsListFunc, Controller>(
        container, &Controller::SafePrepareToShowSuggestedTeamsList);
    BindOperation<SafePrepareToShowSearchedByNameTeamsListFunc, Controller>(
        container, &Controller::SafePrepareToShowSearchedByNameTeamsList);
}

}  // namespace tessary::leaderboard_bundle
