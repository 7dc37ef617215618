/*
 * Declares the service that carries the game's calls to the backend clients. A public call names a
 * private member and its arguments to a gate, and the gate runs that member once its condition
 * holds. The login state and the ids last used are shared by all groups of operations, so a
 * private member that sends them must run behind a gate that ensures a login. The season lists are
 * kept here as well, while login type, links and Apple token live in managers of their own.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "backend/http/busy_flag.h"
#include "backend/leaderboard/leaderboard_service.h"
#include "backend/team/team_services.h"
#include "backend/user/authentication_service.h"
#include "backend/user/user_service.h"
#include "framework/cache/cache.h"
#include "framework/core/controller.h"
#include "leaderboard-bundle/services/client_bundle.h"
#include "leaderboard-bundle/services/delegates.h"
#include "leaderboard-bundle/services/login_managers.h"
#include "platform/sdk/sign_in.h"
#include "platform/time/clock.h"

namespace tessary::leaderboard_bundle {

// Each kind of leaderboard has a binding of its own, so that a fetch for one doesn't overwrite the
// list of the other. Each id has to name a bound cache, since SeasonsCache injects by it.
inline constexpr auto IndividualCurrentSeasonsCacheId = "IndividualCurrentSeasonsCache";
inline constexpr auto TeamCurrentSeasonsCacheId = "TeamCurrentSeasonsCache";

/// The one facade of the bundle. Each public operation is a gate (see gates.h) around the private one of the same name
/// without "Safe" and "Async", which may throw. The files beside this one hold a group of operations each.
class ClientBundleService final : public AbstractController,
                                  public IClientBundleConfigurationService,
                                  public IClientBundleUserService,
                                  public IClientBundleIndividualLeaderboardService,
                                  public IClientBundleTeamService,
                                  public Emits<UserAuthenticationStatus> {
    // For operations that have no errors of their own: their other failures are thrown or come
    // from a gate.
    template <class TValue>
    using Answer = BundleResult<TValue, GenericError>;
    template <class TValue>
    using SeasonAnswer = BundleResult<TValue, GetCurrentSeasonInfoError>;
    template <class TValue>
    using TeamAnswer = BundleResult<TValue, GetCurrentTeamInfoError>;
    using NextSeasonAnswer = BundleResult<NextSeason, GetNextSeasonInfoError>;
    using ProfileOutcome = BundleOutcome<SetUserInfoError>;
    using MarkOutcome = BundleOutcome<SetResultDisplayedError>;
    using GroupAnswer = BundleResult<CurrentGroupUserInfo, GetCurrentGroupUserInfoError>;
    using MembersAnswer = BundleResult<std::vector<backend::TeamMember>, GetCurrentTeamMembersError>;
    using Teams = std::vector<backend::TeamBasicInfo>;
    using SuggestionsAnswer = BundleResult<Teams, GetAvailableTeamsError>;

public:
    // Private members call this too, so the gate can run again inside an operation that has passed
    // it, and the inner call can come back with a gate's error of its own.
    Task<SeasonAnswer<GetCurrentSeasonInfoResult>> SafeGetCurrentSeasonInfoAsync(LeaderboardType leaderboardType,
                                                                                 CancellationToken token) override;
    // The time is as of this call, with whole seconds taken off the fetched value. A display that
    // counts down has to go on by itself or ask again.
    Task<SeasonAnswer<TimeSpan>> SafeGetCurrentSeasonRemainingTimeAsync(LeaderboardType leaderboardType,
                                                                        CancellationToken token) override;
    Task<SeasonAnswer<TimeSpan>> SafeGetCurrentPeriodRemainingTimeAsync(LeaderboardType leaderboardType,
                                                                        CancellationToken token) override;
    Task<NextSeasonAnswer> SafeGetNextSeasonInfoAsync(LeaderboardType leaderboardType,
                                                      CancellationToken token) override;
    // Works for any season id and asks for a login only, not for eligibility.
    Task<Answer<backend::GetSeasonResponse>> SafeGetSeasonInfoAsync(int seasonId, CancellationToken token) override;

    Task<Answer<std::string>> SafeGetUserIdAsync(CancellationToken token) override;
    Task<Answer<std::string>> SafeGetUserNameAsync(CancellationToken token) override;
    Task<Answer<std::string>> SafeGetProfilePictureIdAsync(CancellationToken token) override;
    // The error may combine several reasons as bits, so test it with flags and not by equality.
    Task<ProfileOutcome> SafeSetUserNameAsync(std::string userName, CancellationToken token) override;
    Task<ProfileOutcome> SafeSetUserPictureIdAsync(std::string userPictureId, CancellationToken token) override;

    Task<Answer<backend::AddScoreResponse>> SafeIncreaseScoreAsync(double scoreIncreaseAmount,
                                                                   CancellationToken token) override;
    Task<Answer<backend::GetUserStatusResponse>> SafeGetUserStatusAsync(std::optional<int> seasonId,
                                                                        CancellationToken token) override;
    Task<Answer<backend::GetLastPeriodResultResponse>> SafeGetLastPeriodResultAsync(int seasonId,
                                                                                    CancellationToken token) override;
    Task<MarkOutcome> SafeSetResultDisplayedAsync(int seasonId, CancellationToken token) override;
    Task<GroupAnswer> SafeGetCurrentGroupUserInfoAsync(CancellationToken token) override;

    Task<TeamAnswer<std::string>> SafeGetCurrentTeamIdAsync(CancellationToken token) override;
    Task<MembersAnswer> SafeGetCurrentTeamMembersAsync(CancellationToken token) override;
    Task<SuggestionsAnswer> SafeGetSuggestedTeamsAsync(int64_t userLevel, backend::Language language,
                                                       CancellationToken token) override;
    Task<Answer<Teams>> SafeSearchTeamsByNameAsync(std::string name, CancellationToken token) override;
    Task<TeamAnswer<backend::TeamInfoWithMembers>> SafeGetCurrentTeamInfoAsync(CancellationToken token);
    // Sets only the remembered id and sends nothing to the backend. The next login clears it
    // again.
    void SetCurrentTeamId(std::string teamId) { currentTeamId = std::move(teamId); }
    void ClearCurrentTeamId() { currentTeamId.reset(); }

    UserAuthenticationStatus SafeGetUserAuthenticationStatus() const;

private:
    // A list and the moment it arrived belong together: the times in the list are right only as of
    // FetchedAt, so whoever sets one must set the other.
    struct SeasonsCache {
        explicit SeasonsCache(const BindingId& id) : Seasons(id) {}

        Inject<framework::ISingleItemCache<GetAllCurrentSeasonsInfoResult>> Seasons;
        DateTime FetchedAt;
    };

    void InitializeController() override;
    void CheckServerStatus();

    // Gates. `work` is a member that takes `arguments` and then the token.
    template <class TResult, class... Parameters, class... Arguments>
    Task<TResult> TrySafeLoginIfNeededAndThenAsync(CancellationToken token,
                                                   Task<TResult> (ClientBundleService::*work)(Parameters...),
                                                   Arguments... arguments);
    // The check comes by value, so the task has its own copy while it runs. TResult follows from
    // the member pointer, so the gate answers in the member's own result type.
    template <class TResult, class... Parameters, class... Arguments>
    Task<TResult> TryGetUserEligibilityAndThenAsync(GetUserEligibilityFunc isEligible, CancellationToken token,
                                                    Task<TResult> (ClientBundleService::*work)(Parameters...),
                                                    Arguments... arguments);
    // Fixes the check to the one for individual leaderboards. The arguments are passed on as they
    // are, so they must fit the parameters that `work` has before its token.
    auto TryGetLeaderboardUserEligibilityAndThenTrySafeLoginIfNeededAndThenAsync(CancellationToken token, auto work,
                                                                                 auto... arguments) {
        return TryGetUserEligibilityAndThenAsync(*getLeaderboardUserEligibilityFunc, token, work, arguments...);
    }
    auto TryGetTeamUserEligibilityAndThenTrySafeLoginIfNeededAndThenAsync(CancellationToken token, auto work,
                                                                          auto... arguments) {
        return TryGetUserEligibilityAndThenAsync(*getTeamUserEligibilityFunc, token, work, arguments...);
    }
    // The reference leads to the injected function itself. A value outside the two kinds throws
    // std::out_of_range.
    const GetUserEligibilityFunc& EligibilityFor(LeaderboardType leaderboardType) const;

    // Login
    Task<> SafeLoginIfNeededAsync(CancellationToken token);
    /// Answers the failure, if the login failed.
    Task<std::exception_ptr> LogInForEveryCaller();
    // Makes a new login even if one still holds, and throws if the guest login or the profile
    // request fails. Code that only needs a login calls SafeLoginIfNeededAsync.
    Task<> SafeLoginAndGetUserInfoAsync(CancellationToken token);
    Task<> GuestLoginAsync(CancellationToken token);
    /// These answer whether the player is logged in.
    Task<bool> GoogleLoginAsync(CancellationToken token);
    Task<bool> AppleLoginAsync(CancellationToken token);
    // Call it only after the backend has accepted the login, since it marks the player as logged
    // in at once.
    void AcceptLogin(std::string userId, backend::LoginType loginType, backend::LinkTypes linkTypes);
    void HandleAppleSignInCredentialsRevoked(const AppleSignInCredentialsRevokedSignal& signal);
    void PropagateUserAuthenticationStatus();

    // Seasons
    Task<SeasonAnswer<GetAllCurrentSeasonsInfoResult>> GetCurrentSeasonsInfoAsync(LeaderboardType leaderboardType,
                                                                                  CancellationToken token);
    Task<SeasonAnswer<GetCurrentSeasonInfoResult>> GetCurrentSeasonInfo(LeaderboardType leaderboardType,
                                                                        CancellationToken token);
    // Despite the plural it answers one id, that of the current season.
    Task<SeasonAnswer<int>> GetCurrentSeasonIdsAsync(LeaderboardType leaderboardType, CancellationToken token);
    Task<SeasonAnswer<TimeSpan>> GetCurrentSeasonRemainingTime(LeaderboardType leaderboardType,
                                                               CancellationToken token);
    Task<SeasonAnswer<TimeSpan>> GetCurrentPeriodRemainingTime(LeaderboardType leaderboardType,
                                                               CancellationToken token);
    Task<NextSeasonAnswer> GetNextSeasonInfo(LeaderboardType leaderboardType, CancellationToken token);
    Task<Answer<backend::GetSeasonResponse>> GetSeasonInfo(int seasonId, CancellationToken token);

    // Profile
    Task<backend::UserInfo> GetOwnProfile(CancellationToken token);
    // Takes a token it doesn't use, because the gate passes one to each member.
    Task<Answer<std::string>> GetUserId(CancellationToken token);
    Task<Answer<std::string>> GetUserName(CancellationToken token);
    Task<Answer<std::string>> GetProfilePictureId(CancellationToken token);
    Task<ProfileOutcome> SetUserName(std::string userName, CancellationToken token);
    Task<ProfileOutcome> SetUserPictureId(std::string userPictureId, CancellationToken token);
    // `relevantReasons` is the mask of SetUserInfoError bits that fit the change. Other reasons in
    // the status are dropped.
    Task<ProfileOutcome> SettleProfileChange(backend::ProfileUpdateStatus status, int relevantReasons,
                                             CancellationToken token);

    // Individual leaderboard
    Task<Answer<backend::AddScoreResponse>> IncreaseScore(double amount, CancellationToken token);
    Task<Answer<backend::GetUserStatusResponse>> GetUserStatus(std::optional<int> seasonId, CancellationToken token);
    Task<Answer<backend::GetLastPeriodResultResponse>> GetLastPeriodResult(int seasonId, CancellationToken token);
    Task<MarkOutcome> SetResultDisplayed(int seasonId, CancellationToken token);
    Task<GroupAnswer> GetCurrentGroupUserInfo(CancellationToken token);

    // Teams
    Task<TeamAnswer<backend::TeamInfoWithMembers>> GetCurrentTeamInfo(CancellationToken token);
    Task<TeamAnswer<std::string>> GetCurrentTeamId(CancellationToken token);
    Task<MembersAnswer> GetCurrentTeamMembers(CancellationToken token);
    Task<SuggestionsAnswer> GetSuggestedTeams(int64_t userLevel, backend::Language language, CancellationToken token);
    Task<Answer<Teams>> SearchTeamsByName(std::string name, CancellationToken token);

    /// The login under way or the last one. Every call that comes while one is under way shares it, its failure too.
    std::optional<Task<std::exception_ptr>> login;
    // Guards both season caches below: the look into a cache and its refill run as one step, for
    // one caller at a time.
    backend::BusyFlag isGettingActiveSeasons;
    bool isLoggedIn = false;
    // This and the next are the ids the last login was made with. A changed answer of the bound
    // functions makes that login outdated.
    std::string lastGameId;
    std::string lastUserGameId;
    // May still hold an earlier user after a failed login, so read it together with isLoggedIn.
    std::string lastUserId;
    std::optional<std::string> currentTeamId;
    SeasonsCache individualCurrentSeasonsInfoCache{IndividualCurrentSeasonsCacheId};
    SeasonsCache teamCurrentSeasonsInfoCache{TeamCurrentSeasonsCacheId};

    Inject<backend::IUserService> userService;
    Inject<backend::IAuthenticationService> authenticationService;
    Inject<backend::ILeaderboardService> leaderboardService;
    Inject<backend::ITeamService> teamService;
    // Decides which sign-in the next login tries. A guest login sets it to Guest, also when it
    // stood in for a failed sign-in.
    Inject<ILastLoginTypeManager> lastLoginTypeManager;
    Inject<ILastLinkTypesManager> lastLinkTypesManager;
    // Written by a full Apple login and read by a quick one.
    Inject<IAppleQuickTokenManager> appleQuickTokenManager;
    // Optional, since a build may lack the platform's sign-in. Test the wrapper before use, as
    // Required does.
    InjectOptional<IGoogleSignInWrapper> googleSignInWrapper;
    InjectOptional<IAppleSignInWrapper> appleSignInWrapper;
    InjectOptional<IAppleSignInCredentialsRevokedStream> appleSignInCredentialsRevokedStream;
    // Called again at each check of the login, as getGameIdFunc is, so its answer has to be
    // stable: a new value each time would force a new login each time.
    Inject<GetUserGameIdFunc> getUserGameIdFunc;
    Inject<GetGameIdFunc> getGameIdFunc;
    Inject<GetUserDisplayNameIfEmptyFunc> getUserDisplayNameIfEmptyFunc;
    // Its answer goes with each request for seasons. A cached list isn't checked against it, so
    // changed filters count from the next fetch on.
    Inject<GetFiltersFunc> getFiltersFunc;
    Inject<GetLeaderboardUserEligibilityFunc> getLeaderboardUserEligibilityFunc;
    Inject<GetTeamUserEligibilityFunc> getTeamUserEligibilityFunc;
    // Used both to stamp a fetch and to measure its age, so the two times come from one source.
    Inject<IClock> clock;
};

}  // namespace tessary::leaderboard_bundle
