#pragma once

#include "leaderboard-bundle/team-lists/team_rows.h"

// The bundle's four team lists. No screen of the game shows them yet. An operation raises nothing, and a list that it
// has not filled when it fails shows what it showed before.
namespace tessary::leaderboard_bundle {

template <class TError, class... Args>
using PrepareListFunc = std::function<Task<BundleOutcome<TError>>(Args..., CancellationToken)>;

using SafePrepareToShowCurrentTeamMembersListFunc = PrepareListFunc<PrepareToShowCurrentTeamMembersListError>;
using SafePrepareToShowTopLeaderboardRankedListFunc = PrepareListFunc<PrepareToShowTopLeaderboardRankedListError>;
/// Takes the ids of the season and of its reward configuration.
using SafePrepareToShowCurrentTeamGroupRankedListFunc =
    PrepareListFunc<PrepareToShowCurrentTeamGroupRankedListError, int, std::optional<int>>;
/// Takes the season's id.
using SafePrepareToShowLastPeriodTeamResultRankedListFunc =
    PrepareListFunc<PrepareToShowLastPeriodTeamResultRankedListError, int>;
/// Takes the player's level and language.
using SafePrepareToShowSuggestedTeamsListFunc =
    PrepareListFunc<PrepareToShowSuggestedTeamsListError, int64_t, backend::Language>;
using SafePrepareToShowSearchedByNameTeamsListFunc = PrepareListFunc<GenericError, std::string>;

// A screen injects the service of its list, and calls its operations.

struct ClientBundleTeamMemberUiService {
    Inject<SafePrepareToShowCurrentTeamMembersListFunc> SafePrepareToShowCurrentTeamMembersList;
};

struct ClientBundleTeamTopLeaderboardUiService {
    Inject<SafePrepareToShowTopLeaderboardRankedListFunc> SafePrepareToShowTopLeaderboardRankedList;
};

struct ClientBundleTeamLeaderboardUiService {
    Inject<SafePrepareToShowCurrentTeamGroupRankedListFunc> SafePrepareToShowCurrentTeamGroupRankedList;
    Inject<SafePrepareToShowLastPeriodTeamResultRankedListFunc> SafePrepareToShowLastPeriodTeamResultRankedList;
};

struct ClientBundleTeamUiService {
    Inject<SafePrepareToShowSuggestedTeamsListFunc> SafePrepareToShowSuggestedTeamsList;
    Inject<SafePrepareToShowSearchedByNameTeamsListFunc> SafePrepareToShowSearchedByNameTeamsList;
};

// Each binds a service, its controller and its operations, for `ITeamRowList`s that the caller binds.
void BindTeamMemberListController(Container& container);
void BindTeamTopLeaderboardRankedListController(Container& container);
void BindTeamLeaderboardRankedListController(Container& container);
void BindTeamListController(Container& container);

// The ids below are those of `RecyclerView`s.

template <class TItemExposer, class TItemModel>
struct BundleTeamMemberListUiInstaller {
    std::string ListId;

    void InstallBindings(Container& container) const {
        BindTeamMemberListController(container);
        RecyclerRowList<TeamMemberRow, TItemExposer, TItemModel>::Bind(container, ListId);
    }
};

template <class TItemExposer, class TItemModel>
struct BundleTeamTopLeaderboardListUiInstaller {
    std::string ListId;

    void InstallBindings(Container& container) const {
        BindTeamTopLeaderboardRankedListController(container);
        RecyclerRowList<TopTeamRow, TItemExposer, TItemModel>::Bind(container, ListId);
    }
};

template <class TTeamItemExposer, class TTeamItemModel, class TMemberItemExposer, class TMemberItemModel>
struct BundleTeamLeaderboardListUiInstaller {
    std::string TeamListId;
    std::string MemberListId;

    void InstallBindings(Container& container) const {
        BindTeamLeaderboardRankedListController(container);
        RecyclerRowList<RankedTeamRow, TTeamItemExposer, TTeamItemModel>::Bind(container, TeamListId);
        RecyclerRowList<RankedMemberRow, TMemberItemExposer, TMemberItemModel>::Bind(container, MemberListId);
    }
};

template <class TItemExposer, class TItemModel>
struct BundleTeamListUiInstaller {
    std::string ListId;

    void InstallBindings(Container& container) const {
        BindTeamListController(container);
        RecyclerRowList<JoinableTeamRow, TItemExposer, TItemModel>::Bind(container, ListId);
    }
};

}  // namespace tessary::leaderboard_bundle
