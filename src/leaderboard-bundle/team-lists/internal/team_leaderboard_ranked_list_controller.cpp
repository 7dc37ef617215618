/*
 * Builds the two ranked lists of the team leaderboard, either for the current group or for the
 * result of the last period. Both paths fetch the player's team ID, ask the server for scores,
 * turn the entries into rows, add names and rewards, and fill the team list before the member
 * list. Ranks are not read from the server's entries but counted from their order, and rewards are
 * then looked up by rank or by position. An expected refusal is returned as an error value, and
 * the public methods run the work inside Guarded.
 */
#include "leaderboard-bundle/team-lists/internal/team_list_steps.h"

namespace tessary::leaderboard_bundle {
namespace {

/// Fills two lists, one after the other: the teams of the player's group, and the members of the player's team.
class TeamLeaderboardRankedListController {
public:
    using GroupOutcome = BundleOutcome<PrepareToShowCurrentTeamGroupRankedListError>;
    using ResultOutcome = BundleOutcome<PrepareToShowLastPeriodTeamResultRankedListError>;

    Task<GroupOutcome> SafePrepareToShowCurrentTeamGroupRankedList(int seasonId,
                                                                   std::optional<int> rewardConfigurationId,
                                                                   CancellationToken token) {
        return Guarded(ShowCurrentGroup(seasonId, rewardConfigurationId, std::move(token)));
    }

    Task<ResultOutcome> SafePrepareToShowLastPeriodTeamResultRankedList(int seasonId, CancellationToken token) {
        return Guarded(ShowLastPeriodResult(seasonId, std::move(token)));
    }

private:
    Task<GroupOutcome> ShowCurrentGroup(int seasonId, std::optional<int> rewardConfigurationId,
                                        CancellationToken token) {
        const auto team = co_await clientBundleTeamService->SafeGetCurrentTeamIdAsync(token);
        // Without a team ID there is nothing to ask the server for, so the operation ends with
        // both lists untouched.
        if (team.IsErr()) co_return WithoutTeam<GroupOutcome>(team.UnsafeGetErr());

        const std::string gameId = authenticationService->GetGameId();
        const auto group =
            co_await teamLeaderboardService->GetCurrentGroupAsync(gameId, seasonId, team.UnsafeUnwrap(), token);
        // Any refusal leaves here, before a row is built, so the lists keep what they showed.
        if (group.Status != backend::GetTeamGroupScoreStatus::Ok) {
            co_return Failure<GroupOutcome>(
                ToGroupError<ErrorOf<GroupOutcome>>(group.Status, "GetTeamGroupScoreStatus"));
        }

        auto teams = co_await teamNames.ResolveAsync(TeamRows(group.TeamScores), token);
        auto rewards = co_await GetRewardTableAsync(leaderboardService.Get(), gameId, rewardConfigurationId, token);
        // The reward table is indexed by rank, which starts at 1, not by the position in the
        // vector.
        for (RankedTeamRow& row : teams) row.Reward = rewards[row.Rank];
        // The player's own team is the sticky row.
        teamRecycler->RepopulateList(teams, StickyIndexOf(teams, team.UnsafeUnwrap(), &RankedTeamRow::TeamId));

        // The team list is already filled at this point, so a failure while the members are
        // prepared leaves the new teams on show.
        co_await ShowMembers(MemberRows(group.MemberScores), token);
        co_return GroupOutcome::Ok();
    }

    Task<ResultOutcome> ShowLastPeriodResult(int seasonId, CancellationToken token) {
        using Status = backend::PeriodTeamResultStatus;
        const auto team = co_await clientBundleTeamService->SafeGetCurrentTeamIdAsync(token);
        if (team.IsErr()) co_return WithoutTeam<ResultOutcome>(team.UnsafeGetErr());

        const auto result = co_await teamLeaderboardService->GetLastPeriodResultAsync(
            authenticationService->GetGameId(), seasonId, team.UnsafeUnwrap(), token);
        // Having no result is an expected answer with its own error, unlike the unknown statuses
        // thrown below.
        if (result.Status == Status::NoResultToDisplay)
            co_return Failure<ResultOutcome>(ErrorOf<ResultOutcome>::NoResultToDisplay);
        if (result.Status != Status::Ok) throw UnknownValue("PeriodTeamResultStatus", result.Status);

        auto teams = co_await teamNames.ResolveAsync(TeamRows(result.TeamScores), token);
        // Here each reward comes with its score entry, so no table is fetched. Pairing by index
        // requires that the rows keep the order of TeamScores: teams[0] takes the reward of
        // TeamScores[0].
        for (size_t i = 0; i < teams.size(); ++i) teams[i].Reward = result.TeamScores[i].Reward;
        teamRecycler->RepopulateList(teams, StickyIndexOf(teams, team.UnsafeUnwrap(), &RankedTeamRow::TeamId));

        co_await ShowMembers(MemberRows(result.MemberScores), token);
        co_return ResultOutcome::Ok();
    }

    Task<> ShowMembers(std::vector<RankedMemberRow> rows, CancellationToken token) {
        // One ID is sent per row, and the loop below reads users[i] for rows[i], so the answer
        // must have the same length and order as the rows.
        const auto users = co_await shownUsers.ResolveAsync(IdsOf(rows, &RankedUser::UserId), token);
        auto rewards = co_await (*getTeamLeaderboardMemberRewardsFunc)(token);
        for (size_t i = 0; i < rows.size(); ++i) {
            rows[i].DisplayName = users[i].DisplayName;
            rows[i].PictureId = users[i].PictureId;
            // Member rewards depend on the rank within the team and come from the game's own
            // function, in both operations.
            rows[i].Reward = rewards[rows[i].Rank];
        }
        // The sticky row is the player's own, found by user ID.
        memberRecycler->RepopulateList(rows,
                                       StickyIndexOf(rows, authenticationService->GetUserId(), &RankedUser::UserId));
    }

    template <class TOutcome>
    static TOutcome WithoutTeam(const ClientBundleError<GetCurrentTeamInfoError>& error) {
        // NotInTeam is translated by name, because its number need not be the same in the two
        // enumerations. The remaining errors are left to TeamIdFailure.
        if (error.Error == GetCurrentTeamInfoError::NotInTeam) return Failure<TOutcome>(ErrorOf<TOutcome>::NotInTeam);
        return TeamIdFailure<TOutcome>(error);
    }

    template <class TRow, class TEntry>
    static TRow& Append(std::vector<TRow>& rows, const TEntry& entry) {
        TRow& row = rows.emplace_back();
        // The size after adding is the rank, so the first entry gets 1. Entries must therefore
        // arrive best first, and ties still get different ranks: scores 90, 90, 70 become ranks 1,
        // 2, 3.
        row.Rank = static_cast<int>(rows.size());
        row.Score = entry.Score;
        // Compiled in only for entry types that have this field; for others the row keeps its
        // default.
        if constexpr (requires { entry.LastPlayedTimestamp; }) row.LastPlayedTimeStamp = entry.LastPlayedTimestamp;
        // The reference is valid until the next Append, which may reallocate the vector. Callers
        // finish with a row before they add another.
        return row;
    }

    template <class TEntry>
    static std::vector<RankedTeamRow> TeamRows(const std::vector<TEntry>& entries) {
        std::vector<RankedTeamRow> rows;
        for (const TEntry& entry : entries) Append(rows, entry).TeamId = entry.TeamId;
        return rows;
    }

    template <class TEntry>
    static std::vector<RankedMemberRow> MemberRows(const std::vector<TEntry>& entries) {
        std::vector<RankedMemberRow> rows;
        for (const TEntry& entry : entries) {
            // Fills what the entry knows. The name, picture and reward stay unset until
            // ShowMembers adds them.
            RankedMemberRow& row = Append(rows, entry);
            row.UserId = entry.UserId;
            row.Status = entry.Status;
        }
        return rows;
    }

    TeamNameResolver teamNames;
    ShownUserResolver shownUsers;
    Inject<ITeamRowList<RankedTeamRow>> teamRecycler;
    Inject<ITeamRowList<RankedMemberRow>> memberRecycler;
    Inject<backend::IAuthenticationService> authenticationService;
    Inject<backend::ILeaderboardService> leaderboardService;
    Inject<backend::ITeamLeaderboardService> teamLeaderboardService;
    Inject<IClientBundleTeamService> clientBundleTeamService;
    Inject<GetTeamLeaderboardMemberRewardsFunc> getTeamLeaderboardMemberRewardsFunc;
};

}  // namespace

void BindTeamLeaderboardRankedListController(Container& container) {
    using Controller = TeamLeaderboardRankedListController;
    // Another binder may have registered this service already, and the check avoids a second
    // binding.
    if (!container.HasBinding<ClientBundleTeamLeaderboardUiService>())
        container.Bind<ClientBundleTeamLeaderboardUiService>().Lazy();
    container.Bind<Controller>();
    BindOperation<SafePrepareToShowCurrentTeamGroupRankedListFunc, Controller>(
        container, &Controller::SafePrepareToShowCurrentTeamGroupRankedList);
    BindOperation<SafePrepareToShowLastPeriodTeamResultRankedListFunc, Controller>(
        container, &Controller::SafePrepareToShowLastPeriodTeamResultRankedList);
}

}  // namespace tessary::leaderboard_bundle
