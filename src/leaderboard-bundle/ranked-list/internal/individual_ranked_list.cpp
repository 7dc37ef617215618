/*
 * Prepares the rows of the individual leaderboard, either for the current group or for the last
 * finished period. The service first settles what must hold, which is a running season and period
 * or the player's eligibility. The controller then asks the backend, builds the rows in the order
 * of the reply, adds names and pictures through ShownUserResolver and hands them to the bound
 * list. The list is touched last, so a failure on the way leaves the earlier rows in place. Both
 * levels turn exceptions into a failed outcome.
 */
#include "leaderboard-bundle/ranked-list/individual_ranked_list.h"

#include "leaderboard-bundle/ranked-list/ranked_users.h"
#include "leaderboard-bundle/services/client_bundle.h"
#include "leaderboard-bundle/services/internal/failures.h"

namespace tessary::leaderboard_bundle {
namespace {

using GroupError = PrepareToShowCurrentGroupRankedListError;
using ResultError = PrepareToShowLastPeriodResultRankedListError;
using GroupOutcome = BundleOutcome<GroupError>;
using ResultOutcome = BundleOutcome<ResultError>;

/// Turns the backend's rankings into rows. It changes the list only on success, and throws nothing.
class IndividualLeaderboardRankedListController {
public:
    Task<GroupOutcome> SafePrepareToShowCurrentGroupRankedList(int seasonId, std::optional<int> rewardConfigurationId,
                                                               CancellationToken token) try {
        const std::string gameId = authenticationService->GetGameId();
        auto rewards = co_await GetRewardTableAsync(leaderboardService.Get(), gameId, rewardConfigurationId, token);
        const auto group = co_await leaderboardService->GetCurrentGroupAsync(gameId, seasonId, token);
        if (group.Status != backend::GetGroupScoreStatus::Ok)
            co_return Failure<GroupOutcome>(ToGroupError<GroupError>(group.Status));

        std::vector<RankedUser> users;
        for (const backend::UserScore& entry : group.GroupScores) {
            RankedUser& user = Append(users, entry.UserId, entry.Score);
            user.LastPlayedTimeStamp = entry.LastPlayedTimestamp;
            // A rank that the table lacks gets an empty text: with rewards for ranks 1 to 3, the
            // fourth row has none. The operator may insert an entry, so the table cannot be const.
            user.Reward = rewards[user.Rank];
        }
        co_await Show(std::move(users), token);
        co_return GroupOutcome::Ok();
    } catch (...) {
        co_return FailureFromCaught<GroupOutcome>();
    }

    // Each entry brings its own reward here, so no reward table is loaded, and LastPlayedTimeStamp
    // keeps its default of -1.
    Task<ResultOutcome> SafePrepareToShowLastPeriodResultRankedList(int seasonId, CancellationToken token) try {
        using Status = backend::PeriodResultStatus;
        const auto result =
            co_await leaderboardService->GetLastPeriodResultAsync(authenticationService->GetGameId(), seasonId, token);
        if (result.Status == Status::NoResultToDisplay)
            co_return Failure<ResultOutcome>(ResultError::NoResultToDisplay);
        // A status without an error code of its own is thrown, and the catch below makes a failure
        // of it.
        if (result.Status != Status::Ok) throw UnknownValue("PeriodResultStatus", result.Status);

        std::vector<RankedUser> users;
        for (const backend::RankedScore& entry : result.Scores)
            Append(users, entry.UserId, entry.Score).Reward = entry.Reward;
        co_await Show(std::move(users), token);
        co_return ResultOutcome::Ok();
    } catch (...) {
        co_return FailureFromCaught<ResultOutcome>();
    }

private:
    // The rank is the size after the new row is in, so the first row gets 1 and the third gets 3.
    // Use the returned reference before the next call, because a growing vector may move its rows.
    static RankedUser& Append(std::vector<RankedUser>& users, const std::string& userId, double score) {
        RankedUser& user = users.emplace_back();
        user.Rank = static_cast<int>(users.size());
        user.UserId = userId;
        user.Score = score;
        return user;
    }

    Task<> Show(std::vector<RankedUser> users, CancellationToken token) {
        std::vector<std::string> ids;
        for (const RankedUser& user : users) ids.push_back(user.UserId);
        const std::vector<ShownUser> shown = co_await shownUsers.ResolveAsync(std::move(ids), token);
        // The ids were collected in row order and ResolveAsync answers in the order of the ids, so
        // the same index means the same user in both vectors.
        for (size_t i = 0; i < users.size(); ++i) {
            users[i].DisplayName = shown[i].DisplayName;
            users[i].PictureId = shown[i].PictureId;
        }
        // An index from 0 and not a rank: a player in third place gives 2, and one who is not in
        // the list gives no value.
        list->Show(users, StickyIndexOf(users, authenticationService->GetUserId(), &RankedUser::UserId));
    }

    ShownUserResolver shownUsers;
    Inject<IIndividualRankedList> list;
    Inject<backend::ILeaderboardService> leaderboardService;
    Inject<backend::IAuthenticationService> authenticationService;
};

class ClientBundleIndividualLeaderboardUiService final : public IClientBundleIndividualLeaderboardUiService {
    Task<GroupOutcome> SafePrepareToShowCurrentGroupRankedListAsync(CancellationToken token) override {
        try {
            // This call has to come first, because it logs the player in if need be and the
            // controller then reads the user's id. The eligibility rule also reaches this method
            // through it, as the UserNotEligible error.
            const auto current = co_await seasons->SafeGetCurrentSeasonInfoAsync(LeaderboardType::Individual, token);
            if (current.IsErr()) {
                const auto& error = current.UnsafeGetErr();
                co_return Failure<GroupOutcome>(ToGroupError<GroupError>(error.Error), error.InnerException);
            }
            const GetCurrentSeasonInfoResult& info = current.UnsafeUnwrap();
            // A season can run without a current period, and RewardId below must not be read from
            // an empty value.
            if (!info.CurrentPeriod) co_return Failure<GroupOutcome>(GroupError::NoActivePeriod);
            // Awaited here, not just passed on, so that the catch below covers the whole call.
            co_return co_await controller.SafePrepareToShowCurrentGroupRankedList(info.Season.Id,
                                                                                  info.CurrentPeriod->RewardId, token);
        } catch (...) {
            co_return FailureFromCaught<GroupOutcome>();
        }
    }

    Task<ResultOutcome> SafePrepareToShowLastPeriodResultRankedListAsync(int seasonId,
                                                                         CancellationToken token) override {
        try {
            // This path does not go through the season call, so it asks for eligibility itself,
            // before the controller sends a request.
            if (!co_await (*isEligible)(token)) co_return Failure<ResultOutcome>(ResultError::UserNotEligible);
            co_return co_await controller.SafePrepareToShowLastPeriodResultRankedList(seasonId, token);
        } catch (...) {
            co_return FailureFromCaught<ResultOutcome>();
        }
    }

    IndividualLeaderboardRankedListController controller;
    Inject<IClientBundleConfigurationService> seasons;
    Inject<GetLeaderboardUserEligibilityFunc> isEligible;
};

}  // namespace

void BindIndividualLeaderboardUiService(Container& container) {
    container.Bind<ClientBundleIndividualLeaderboardUiService>().As<IClientBundleIndividualLeaderboardUiService>();
}

}  // namespace tessary::leaderboard_bundle
