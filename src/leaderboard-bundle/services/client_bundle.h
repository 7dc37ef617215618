#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/leaderboard/score_records.h"
#include "backend/team/team_records.h"
#include "leaderboard-bundle/entities/errors.h"
#include "leaderboard-bundle/entities/results.h"
#include "platform/tasks/task.h"

// The game's way to the backend. Every operation logs the player in if need be, and answers with a result: nothing is
// raised, not even a cancellation. Changes of the login are an IObservable<UserAuthenticationStatus>.
namespace tessary::leaderboard_bundle {

/// The running seasons are cached for ten minutes, and their times counted down meanwhile.
/// A `leaderboardType` that is neither Individual nor Team throws std::out_of_range at the call.
class IClientBundleConfigurationService {
public:
    virtual ~IClientBundleConfigurationService() = default;

    virtual Task<BundleResult<GetCurrentSeasonInfoResult, GetCurrentSeasonInfoError>> SafeGetCurrentSeasonInfoAsync(
        LeaderboardType leaderboardType, CancellationToken token) = 0;
    virtual Task<BundleResult<TimeSpan, GetCurrentSeasonInfoError>> SafeGetCurrentSeasonRemainingTimeAsync(
        LeaderboardType leaderboardType, CancellationToken token) = 0;
    virtual Task<BundleResult<TimeSpan, GetCurrentSeasonInfoError>> SafeGetCurrentPeriodRemainingTimeAsync(
        LeaderboardType leaderboardType, CancellationToken token) = 0;
    virtual Task<BundleResult<NextSeason, GetNextSeasonInfoError>> SafeGetNextSeasonInfoAsync(
        LeaderboardType leaderboardType, CancellationToken token) = 0;
    /// Open to every player, eligible or not.
    virtual Task<BundleResult<backend::GetSeasonResponse, GenericError>> SafeGetSeasonInfoAsync(
        int seasonId, CancellationToken token) = 0;
};

/// Open to every player, eligible or not.
class IClientBundleUserService {
public:
    virtual ~IClientBundleUserService() = default;

    virtual Task<BundleResult<std::string, GenericError>> SafeGetUserIdAsync(CancellationToken token) = 0;
    virtual Task<BundleResult<std::string, GenericError>> SafeGetUserNameAsync(CancellationToken token) = 0;
    /// Empty when the player never chose one.
    virtual Task<BundleResult<std::string, GenericError>> SafeGetProfilePictureIdAsync(CancellationToken token) = 0;
    virtual Task<BundleOutcome<SetUserInfoError>> SafeSetUserNameAsync(std::string userName,
                                                                       CancellationToken token) = 0;
    virtual Task<BundleOutcome<SetUserInfoError>> SafeSetUserPictureIdAsync(std::string userPictureId,
                                                                            CancellationToken token) = 0;
};

class IClientBundleIndividualLeaderboardService {
public:
    virtual ~IClientBundleIndividualLeaderboardService() = default;

    /// Adds to every running individual season, and gives the answer of the current one.
    virtual Task<BundleResult<backend::AddScoreResponse, GenericError>> SafeIncreaseScoreAsync(
        double scoreIncreaseAmount, CancellationToken token) = 0;
    /// For the current season when none is named.
    virtual Task<BundleResult<backend::GetUserStatusResponse, GenericError>> SafeGetUserStatusAsync(
        std::optional<int> seasonId, CancellationToken token) = 0;
    /// Ok even when the reply says that there is nothing to display.
    virtual Task<BundleResult<backend::GetLastPeriodResultResponse, GenericError>> SafeGetLastPeriodResultAsync(
        int seasonId, CancellationToken token) = 0;
    virtual Task<BundleOutcome<SetResultDisplayedError>> SafeSetResultDisplayedAsync(int seasonId,
                                                                                     CancellationToken token) = 0;
    virtual Task<BundleResult<CurrentGroupUserInfo, GetCurrentGroupUserInfoError>> SafeGetCurrentGroupUserInfoAsync(
        CancellationToken token) = 0;
};

class IClientBundleTeamService {
public:
    virtual ~IClientBundleTeamService() = default;

    /// Remembered until the next login, or until the backend says that the player is in no team.
    virtual Task<BundleResult<std::string, GetCurrentTeamInfoError>> SafeGetCurrentTeamIdAsync(
        CancellationToken token) = 0;
    virtual Task<BundleResult<std::vector<backend::TeamMember>, GetCurrentTeamMembersError>>
    SafeGetCurrentTeamMembersAsync(CancellationToken token) = 0;
    virtual Task<BundleResult<std::vector<backend::TeamBasicInfo>, GetAvailableTeamsError>> SafeGetSuggestedTeamsAsync(
        int64_t userLevel, backend::Language language, CancellationToken token) = 0;
    virtual Task<BundleResult<std::vector<backend::TeamBasicInfo>, GenericError>> SafeSearchTeamsByNameAsync(
        std::string name, CancellationToken token) = 0;
};

}  // namespace tessary::leaderboard_bundle
