/*
 * Checks how the bundle logs a player in: when a login starts, who shares it, what its failure
 * means for the callers, and how the last login type and the Apple token survive a restart. The
 * tests work through the public services, and judge by the published statuses, the requests that
 * reached the server and the log. Restart builds a new scene on the same server, preferences and
 * sign-in fakes, so whatever a login remembers must come from the store.
 */
#include "leaderboard-bundle/services/login_managers.h"
#include "leaderboard-bundle/testing/bundle_test.h"
#include "platform/http/web_transport.h"
#include "platform/sdk/sign_in.h"
#include "platform/storage/preference_store.h"

namespace tessary::leaderboard_bundle {
namespace {

using backend::LinkTypes;
using backend::LoginType;
using services::Fault;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr auto LoginTypeKey = "_ORVANE_LEADERBOARD_CLIENT_BUNDLE_LAST_LOGIN_TYPE";
constexpr auto QuickTokenKey = "_ORVANE_LEADERBOARD_CLIENT_BUNDLE_APPLE_QUICK_TOKEN";

/// Signs in only when the player is asked.
struct FakeGoogle final : IGoogleSignInWrapper {
    Task<GoogleSignInWrapperResponse> SilentLogin(CancellationToken) override { co_return {}; }
    Task<GoogleSignInWrapperResponse> Login(CancellationToken) override { co_return Answer; }
    GoogleSignInWrapperResponse Answer{true, "id", "google-token"};
};

struct FakeApple final : IAppleSignInWrapper {
    Task<AppleSignInWrapperAuthorizeState> GetAuthorizationState(CancellationToken) override { co_return State; }
    Task<AppleSignInWrapperLoginResponse> QuickLogin(CancellationToken) override { co_return {}; }
    Task<AppleSignInWrapperLoginResponse> Login(CancellationToken) override { co_return {true, "id", "apple-token"}; }
    // Throws so that the revocation test can show that a failed logout does not keep the player
    // logged in.
    void Logout() override { throw std::runtime_error("no session"); }
    // Empty at first, which sends an Apple login through Login; a test fills it in to allow the
    // quick login.
    AppleSignInWrapperAuthorizeState State;
};

class LoginTest : public BundleTest {
protected:
    void InstallBindings(Container& sceneContainer) override {
        // Read only when a scene is installed, so a change of the flag needs a Restart to count.
        // Without these bindings the bundle has to cope with a platform that has no sign-in.
        if (hasSignIn) {
            sceneContainer.BindInstance<IGoogleSignInWrapper>(google);
            sceneContainer.BindInstance<IAppleSignInWrapper>(apple);
            sceneContainer.BindSubject<IAppleSignInCredentialsRevokedStream>();
        }
        BundleTest::InstallBindings(sceneContainer);
    }

    void Restart() {
        StartScene();
        Step();
    }

    /// What the next login publishes.
    UserAuthenticationStatus LogIn() {
        // Subscribes before the call that sets off the login, or the status could be published
        // unseen.
        const Recorder statuses(Get<IObservable<UserAuthenticationStatus>>());
        ValueOf(Profile().SafeGetUserIdAsync({}));
        // Throws if nothing was published, as when the player was already logged in, so call it
        // only where a login is due.
        return statuses.Values.at(0);
    }

    FakeGoogle google;
    FakeApple apple;
    bool hasSignIn = true;
    std::string log;
    // Collects lines of every level over the whole test, restarts included.
    LogListener logListener{[this](LogLevel, std::string_view line) { log += line; }};
};

TEST_F(LoginTest, TheFirstCallsShareOneGuestLoginUntilThePlayerChanges) {
    // Starting the scene logs nobody in; the first call that needs a user does.
    EXPECT_THAT(server.Requests("/User"), IsEmpty());
    const Recorder statuses(Get<IObservable<UserAuthenticationStatus>>());
    // Left running on purpose, so that the second call finds a login under way.
    const auto first = Profile().SafeGetUserIdAsync({});
    const std::string ann = ValueOf(Profile().SafeGetUserIdAsync({}));
    EXPECT_EQ(ValueOf(first), ann);
    EXPECT_THAT(statuses.Values, ElementsAre(UserAuthenticationStatus{true, ann, LinkTypes::None, LoginType::Guest}));
    EXPECT_THAT(server.Requests("/User/Login"), SizeIs(1));

    // No restart is needed: the game's id for the player is asked for again on the next call, and
    // a new id means a new login.
    guest = "bob";
    EXPECT_NE(ValueOf(Profile().SafeGetUserIdAsync({})), ann);
}

TEST_F(LoginTest, AFailedLoginIsAnErrorAndTheNextCallTriesAgain) {
    // Only an unavailable server has an error of its own; the other faults arrive as
    // InnerException. In the last case the fault hits the profile request instead of the login,
    // and the call fails just the same.
    const std::tuple<Fault, const char*, GenericError> cases[]{
        {Fault::Unavailable, "/User/Login", GenericError::ServiceUnavailable},
        {Fault::ServerError, "/User/Login", GenericError::InnerException},
        {Fault::Garbage, "/User/Login", GenericError::InnerException},
        {Fault::CutBody, "/UserProfile", GenericError::InnerException},
    };
    for (const auto& [fault, path, error] : cases) {
        server.SetFault(fault, path);
        EXPECT_EQ(ErrorOf(Profile().SafeGetUserIdAsync({})), error) << EnumName(fault);
    }
    // The scene is still the same one, so a success here proves that no failure was kept.
    server.SetFault(Fault::None);
    EXPECT_TRUE(LogIn().IsLoggedIn);
    // Discards the error lines that the failures above left behind.
    TakeErrors();
}

TEST_F(LoginTest, ACancelledCallerGetsAnErrorAndTheLoginGoesOnForTheOthers) {
    // The caller that leaves is the second in one round and the one that started the login in the
    // other. The starter is the harder case, since its token must not cancel the request that the
    // other caller waits for.
    for (const bool starterLeaves : {false, true}) {
        Restart();
        CancellationTokenSource impatient;
        const CancellationToken starter = starterLeaves ? impatient.Token() : CancellationToken();
        const auto first = Profile().SafeGetUserIdAsync(starter);
        const auto second = Profile().SafeGetUserIdAsync(starterLeaves ? CancellationToken() : impatient.Token());
        impatient.Cancel();
        const auto& left = starterLeaves ? first : second;
        // Read without waiting: the cancelled call completes as soon as its token is cancelled.
        EXPECT_TRUE(left.Result().UnsafeGetErr().InnerException->Is<OperationCanceled>());
        EXPECT_TRUE(Await(starterLeaves ? second : first).IsOk());
    }
    // One login for each of the two rounds, so the remaining caller did not send another.
    EXPECT_THAT(server.Requests("/User/Login"), SizeIs(2));
}

// Each caller that waited must not then log in on its own, or the last one waits for a time-out per caller.
TEST_F(LoginTest, CallsThatComeDuringALoginShareItsFailure) {
    server.SetFault(Fault::Silent, "/User/Login");
    const auto first = Profile().SafeGetUserIdAsync({});
    // The later calls join a login that has already waited for 10.
    RunAhead(10);
    const auto name = Profile().SafeGetUserNameAsync({});
    const auto season = Seasons().SafeGetCurrentSeasonInfoAsync(LeaderboardType::Individual, {});
    // Now the login is 30.1 old and has timed out. A login begun by the later calls would be only
    // 20.1 old and still open, so their completion shows that they shared the first one.
    RunAhead(20.1);
    ASSERT_TRUE(first.IsCompleted() && name.IsCompleted() && season.IsCompleted());
    for (const auto& error : {first.Result().UnsafeGetErr().InnerException, name.Result().UnsafeGetErr().InnerException,
                              season.Result().UnsafeGetErr().InnerException})
        EXPECT_TRUE(error->Is<TimeoutException>());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("timed out. (http://127.0.0.1")));  // One request, one line.

    server.SetFault(Fault::None);
    EXPECT_TRUE(LogIn().IsLoggedIn);
}

TEST_F(LoginTest, APlayerWhoIsNotEligibleIsNeverLoggedInForThatFeature) {
    mayCompete = false;
    EXPECT_EQ(Await(Leaderboard().SafeIncreaseScoreAsync(1, {})).UnsafeGetErr().ToString(),
              "Error: UserNotEligible (997), InnerException: User is not eligible for this feature");
    EXPECT_EQ(ErrorOf(Seasons().SafeGetCurrentSeasonInfoAsync(LeaderboardType::Individual, {})),
              GetCurrentSeasonInfoError::UserNotEligible);
    // The check comes before the login, so nothing was sent for the refused calls.
    EXPECT_THAT(server.Requests("/User"), IsEmpty());

    // Each feature has its own flag: here the player may not compete but may still use teams.
    EXPECT_TRUE(Await(Seasons().SafeGetCurrentSeasonInfoAsync(LeaderboardType::Team, {})).IsOk());
    mayUseTeams = false;
    EXPECT_EQ(ErrorOf(Teams().SafeSearchTeamsByNameAsync("a", {})), GenericError::UserNotEligible);
    // Both flags are off by now, yet a season asked for by its id and the player's profile stay
    // open, as they belong to neither feature.
    EXPECT_TRUE(Await(Seasons().SafeGetSeasonInfoAsync(Season, {})).IsOk());
    EXPECT_TRUE(Await(Profile().SafeGetUserNameAsync({})).IsOk());
}

TEST_F(LoginTest, GoogleIsRememberedUntilItFailsAndThenThePlayerIsAGuest) {
    Get<ILastLoginTypeManager>().Set(LoginType::Google);
    EXPECT_EQ(LogIn().LinkTypes, LinkTypes::Google);
    Restart();
    // The type is not set again after the restart, so it was read from the store.
    EXPECT_EQ(LogIn().LastLoginType, LoginType::Google);

    // Three ways to fail: the server answers but refuses the token, the sign-in itself reports an
    // error, and there is no sign-in service at all.
    const std::pair<std::function<void()>, const char*> failures[]{
        {[&] { AnswerOk("/Login/GoogleLogin", R"({"uid":"7","ut":"SECRET","s":2})"); },
         "Server error while logging Google user, response=UserId: 7, Status: InvalidToken, LinkTypes: None"},
        {[&] { google.Answer = {.ErrorStatusCode = "12501"}; },
         "[GoogleLoginAsync] Exception=Error status code received: 12501"},
        {[&] { hasSignIn = false; }, "no such sign-in service"},
    };
    for (const auto& [arrange, warning] : failures) {
        arrange();
        // Set anew for each case, because the case before ended with a guest login.
        Get<ILastLoginTypeManager>().Set(LoginType::Google);
        Restart();
        const UserAuthenticationStatus status = LogIn();
        EXPECT_EQ(std::pair(status.LastLoginType, status.LinkTypes), std::pair(LoginType::Guest, LinkTypes::None));
        EXPECT_THAT(log, HasSubstr(warning));
    }
    // The refused answer carried a user token and the request a Google token; neither may show up
    // in the log, though the answer itself is logged.
    EXPECT_THAT(log, testing::AllOf(Not(HasSubstr("SECRET")), Not(HasSubstr("google-token"))));
}

TEST_F(LoginTest, AppleComesBackWithItsQuickTokenUntilItIsRevoked) {
    Get<ILastLoginTypeManager>().Set(LoginType::Apple);
    const UserAuthenticationStatus first = LogIn();
    EXPECT_EQ(first.LinkTypes, LinkTypes::Apple);
    // Kept to compare with the later request; the store must hold it only in a changed form.
    const std::string quickToken = Get<IAppleQuickTokenManager>().Get();
    EXPECT_THAT(PreferenceStore::GetString(QuickTokenKey), Not(HasSubstr(quickToken)));

    apple.State = {true, "id"};
    Restart();
    // The whole status is compared, so the quick login must give the same user and links as the
    // full one.
    EXPECT_EQ(LogIn(), first);
    EXPECT_THAT(BodiesSentTo("/Login/AppleQuickLogin"), ElementsAre(HasSubstr(R"("aid":"id","qt":")" + quickToken)));

    const Recorder statuses(Get<IObservable<UserAuthenticationStatus>>());
    // Revocation logs the player out at once, with an empty status, before any further call is
    // made.
    Get<Subject<IAppleSignInCredentialsRevokedStream>>().OnNext({"revoked"});
    EXPECT_THAT(statuses.Values, ElementsAre(UserAuthenticationStatus{}));
    // The fake's logout threw, which costs a line in the log and nothing else.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("signal=Result: revoked, exception=no session")));
    EXPECT_EQ(LogIn().LastLoginType, LoginType::Guest);
}

TEST_F(LoginTest, StoredValuesAreMendedAtStart) {
    // Written behind the managers' backs, as a damaged or older store would have them. The 7 must
    // become 1, and the readable token must be stored in its protected form.
    PreferenceStore::SetInt(LoginTypeKey, 7);
    PreferenceStore::SetString(QuickTokenKey, "in-the-clear");
    Restart();
    EXPECT_EQ(PreferenceStore::GetInt(LoginTypeKey), 1);
    EXPECT_THAT(PreferenceStore::GetString(QuickTokenKey), Not(HasSubstr("in-the-clear")));
    // The second start reads the form that the first one wrote, which shows that mending keeps the
    // token and is not applied twice.
    Restart();
    EXPECT_EQ(Get<IAppleQuickTokenManager>().Get(), "in-the-clear");
}

TEST_F(LoginTest, AServerThatIsTooOldOnlyLeavesALine) {
    // The server must be at least 2.0.0. The two-part 2.0 counts as lower than that, and text that
    // is no version is reported as an exception of the check.
    const std::pair<const char*, const char*> cases[]{
        {"2.3.1", nullptr},
        {"1.9.9", "version ERROR (targetVersion=2.0.0, serverVersion=1.9.9)"},
        {"2.0", "version ERROR (targetVersion=2.0.0, serverVersion=2.0)"},
        {"two", "[LEADERBOARD_CLIENT_BUNDLE]  [CheckServerVersion] Exception while checking server"},
    };
    for (const auto& [version, line] : cases) {
        AnswerOk("/Status/GetServerStatus", Format(R"({{"v":"{0}"}})", version));
        Restart();
        // A line for the good version would not be noticed in its own round, but the next round
        // would then find two lines where it expects one.
        if (line) EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(line)));
    }
    // The version check never stands in the way of a login.
    EXPECT_TRUE(LogIn().IsLoggedIn);

    server.SetFault(Fault::Silent, "/Status");
    Restart();
    // The checks are still waiting for the silent server, and the end of the scene cancels them;
    // each must report that under its own server's name.
    EndScene();
    const auto lines = TakeErrors();
    for (const char* name : {"User", "Leaderboard"}) {
        EXPECT_THAT(lines,
                    Contains(HasSubstr(Format("[CheckServerVersion] Exception while checking server {0} version: "
                                              "The operation was canceled.",
                                              name))));
    }
}

}  // namespace
}  // namespace tessary::leaderboard_bundle
