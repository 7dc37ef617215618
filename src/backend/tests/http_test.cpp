/*
 * Checks how backend calls travel over HTTP: the address, tags, headers and body they send, and
 * what a caller gets when the reply is broken, late, too long or refused. The first tests look at
 * request building, text forms and addresses without a server. The others use the fixture of
 * ClientsTest, mostly through a login, since that call needs no earlier one. Faults set on the
 * server stay until they are replaced, so the order of steps within a test matters.
 */
#include "backend/http/http_service.h"
#include "backend/http/response_base.h"
#include "backend/tests/clients_test.h"
#include "backend/tests/streaming_peer.h"

namespace tessary::backend {
namespace {

constexpr TimeSpan HalfAMinute = TimeSpan::FromSeconds(30);

// Covers the clashes between what a caller passes and what PostJson adds.
TEST(HttpRequestContext, AppendsEscapedTagsAndLetsTheJsonHeadersWin) {
    const auto request = HttpRequestContext::PostJson("http://host/x?a=1", "", HalfAMinute,
                                                      {{"Content-Type", "text/plain"}, {"v", "1"}, {"v", "2"}},
                                                      {{"game id", "é&="}, {"season", ""}});
    // The address already has a query, so tags are joined with "&". Names and values are escaped
    // as UTF-8 bytes, é becoming %C3%A9, and a tag with an empty value keeps its "=".
    EXPECT_EQ(request.Url, "http://host/x?a=1&game%20id=%C3%A9%26%3D&season=");
    // The caller's text/plain gives way in place to the JSON type, the later of two "v" headers
    // wins, and the missing Accept is added at the end.
    EXPECT_EQ(request.CustomHeaders,
              (HttpPairs{{"Content-Type", "application/json"}, {"v", "2"}, {"Accept", "application/json"}}));
}

TEST(TextForms, MaskEveryToken) {
    // The odd spacing around "at" and the escaped quote in its value are deliberate traps: a mask
    // that ended at the first quote would let the rest of the token through.
    const auto request = HttpRequestContext::Post("u", R"({"gid":"g","gt":"SECRET","at" : "a\"SECRET","qt":"SECRET"})",
                                                  HalfAMinute, {{"Orvane-UserToken", "SECRET"}}, {{"k", "v"}});
    EXPECT_EQ(request.ToString(),
              R"(Method: POST, Url: u?k=v, Body: {"gid":"g","gt":"***","at" : "***","qt":"***"}, Timeout: 00:00:30, )"
              "CustomHeaders: [Orvane-UserToken: ***], CustomQueryString: [k: v]");
    // A body cut off in the middle of a token has no closing quote, and what did arrive of the
    // token must still be hidden.
    EXPECT_EQ((HttpResponseContext{R"({"uid":"7","ut":"SECR)", 200}.ToString()),
              R"(StatusCode: 200, Body: {"uid":"7","ut":"***)");
    EXPECT_EQ((AppleLoginResponse{"7", "SECRET", "SECRET", LoginStatus::Ok, LinkTypes::Apple}.ToString()),
              "UserId: 7, UserToken: ***, QuickToken: ***, Status: Ok, LinkTypes: Apple");
    EXPECT_EQ((GetUsersInfoResponse{{{"7", "Ann", "", false}}}.ToString()),
              "Users: [{UserId: 7, Name: Ann, Picture: , IsBadBehaviour: False}]");
}

TEST(ServiceAddresses, FollowTheEnvironmentUnlessOneAddressStandsForAll) {
    Settings settings;
    settings.Merge("services.user.prod = https://users/\nservices.leaderboard.stage = https://stage");
    // The trailing slash of the setting is dropped, so that paths starting with a slash can be
    // appended.
    EXPECT_EQ(AddressOf(Host::User, Environment::Prod, settings), "https://users");
    EXPECT_EQ(AddressOf(Host::Leaderboard, Environment::Stage, settings), "https://stage");
    // Merging adds to the settings, so the user address is still there and the common one has to
    // take precedence over it.
    settings.Merge("services.url = http://127.0.0.1:9");
    EXPECT_EQ(AddressOf(Host::User, Environment::Prod, settings), "http://127.0.0.1:9");
}

using HttpTest = ClientsTest;

// Goes through a table of calls and compares each with the request that the server really
// received.
TEST_F(HttpTest, EveryCallHasItsPathTagsHeadersAndBody) {
    // The groups of headers a call may carry: neither the JSON headers nor a token, the JSON
    // headers alone, or both.
    enum Sends { Status, Json, JsonAndToken };
    struct Case {
        std::function<Task<>()> call;
        std::string target;
        std::string body;
        Sends sends;
    };
    // The player logs in first because the calls marked JsonAndToken must carry this token. The
    // login cases stand at the end of the table, so no other login comes before the last
    // comparison with it.
    const std::string userToken = LogIn().UserToken;
    // Ends with the closing brace of the body, as the login cases append it to an unfinished
    // object.
    const std::string device = R"("did":")" + container.Resolve<IDevice>().UniqueIdentifier() + "\"}";
    const std::string game = "?tag_game_id=g";
    // Calls about one season carry a second tag, which gives ?tag_game_id=g&tag_season_id=3910.
    const std::string season = game + "&tag_season_id=3910";
    const std::string ofSeason = R"({"gid":"g","sid":3910})";
    const std::string ofTeam = R"({"gid":"g","sid":3910,"tid":"t"})";
    // Cases that pass {} for an optional value show that it is left out and not sent as null:
    // without a season both the tag and "sid" are gone, and without a team "tid" is.
    const std::vector<Case> cases{
        {[&] { return Users().GetServerStatusAsync("g", {}); }, "/Status/GetServerStatus" + game, "", Status},
        {[&] { return Users().GetUserInfoAsync("g", "u", {}); }, "/UserProfile/GetUserInfo" + game, R"({"uid":"u"})",
         Json},
        {[&] { return Users().GetUsersInfoAsync("g", {"u"}, {}); }, "/UserProfile/GetUsersInfo" + game,
         R"({"uids":["u"]})", Json},
        {[&] { return Users().SetUserNameAsync("g", "Zoé", {}); }, "/UserProfile/SetUserName" + game, R"({"n":"Zoé"})",
         JsonAndToken},
        {[&] { return Users().SetUserPictureAsync("g", "p", {}); }, "/UserProfile/SetUserPicture" + game,
         R"({"p":"p"})", JsonAndToken},
        {[&] { return Leaderboard().GetServerStatusAsync("g", {}); }, "/Status/GetServerStatus" + game, "", Status},
        {[&] { return Leaderboard().GetActiveSeasonsAsync("g", LeaderboardType::Team, {}, {}); },
         "/Config/GetActiveSeasons" + game, R"({"gid":"g","lt":2})", Json},
        {[&] { return Leaderboard().GetNextSeasonsAsync("g", LeaderboardType::Individual, {}, {}); },
         "/Config/GetNextSeasons" + game, R"({"gid":"g","lt":1})", Json},
        {[&] { return Leaderboard().GetSeasonAsync("g", Season, {}); }, "/Config/GetSeason" + season, R"({"sid":3910})",
         Json},
        {[&] { return Leaderboard().GetRewardConfigurationAsync("g", 1, {}); }, "/Config/GetReward" + game,
         R"({"rcid":1})", Json},
        {[&] { return Leaderboard().AddScoreAsync("g", {Season}, 2.5, {}); }, "/Leaderboard/AddScore" + season,
         R"({"gid":"g","sid":3910,"s":2.5})", JsonAndToken},
        {[&] { return Leaderboard().GetCurrentGroupAsync("g", Season, {}); }, "/Leaderboard/GetCurrentGroup" + season,
         ofSeason, JsonAndToken},
        {[&] { return Leaderboard().GetUserStatusAsync("g", Season, {}); }, "/Leaderboard/GetUserStatus" + season,
         ofSeason, JsonAndToken},
        {[&] { return Leaderboard().GetUserStatusAsync("g", {}, {}); }, "/Leaderboard/GetUserStatus" + game,
         R"({"gid":"g"})", JsonAndToken},
        {[&] { return Leaderboard().GetLastPeriodResultAsync("g", Season, {}); },
         "/Leaderboard/GetLastPeriodResult" + season, ofSeason, JsonAndToken},
        {[&] { return Leaderboard().SetResultDisplayedAsync("g", Season, {}); },
         "/Leaderboard/SetResultDisplayed" + season, ofSeason, JsonAndToken},
        {[&] { return Teams().GetCurrentTeamInfoAsync("g", {}); }, "/Team/GetCurrentTeamInfo" + game, R"({"gid":"g"})",
         JsonAndToken},
        {[&] { return Teams().GetCurrentTeamMembersAsync("g", {}); }, "/Team/GetCurrentTeamMembers" + game,
         R"({"gid":"g"})", JsonAndToken},
        {[&] { return Teams().GetTeamsMinimalInfoAsync("g", {"t"}, {}); }, "/Team/GetTeamsMinimalInfo" + game,
         R"({"gid":"g","tids":["t"]})", JsonAndToken},
        {[&] { return Teams().GetAvailableTeamsAsync("g", 12, Language::German, {}); },
         "/Team/GetAvailableTeams" + game, R"({"gid":"g","ul":12,"lg":3})", JsonAndToken},
        {[&] { return Teams().SearchTeamsByNameAsync("g", "owl", {}); }, "/Team/SearchTeamsByName" + game,
         R"({"gid":"g","n":"owl"})", JsonAndToken},
        {[&] { return TeamLeaderboard().GetCurrentGroupAsync("g", Season, "t", {}); },
         "/TeamLeaderboard/GetCurrentGroup" + season, ofTeam, JsonAndToken},
        {[&] { return TeamLeaderboard().GetLastPeriodResultAsync("g", Season, "t", {}); },
         "/TeamLeaderboard/GetLastPeriodResult" + season, ofTeam, JsonAndToken},
        {[&] { return TeamLeaderboard().GetTopLeaderboardAsync("g", "t", {}); },
         "/TeamLeaderboard/GetTopLeaderboard" + game, R"({"gid":"g","tid":"t"})", JsonAndToken},
        {[&] { return TeamLeaderboard().GetTopLeaderboardAsync("g", {}, {}); },
         "/TeamLeaderboard/GetTopLeaderboard" + game, R"({"gid":"g"})", JsonAndToken},
        {[&] { return Auth().LoginAsync("g", "ann", {}); }, "/User/Login" + game,
         R"({"gid":"g","ugid":"ann",)" + device, Json},
        {[&] { return Auth().GoogleLoginAsync("g", "x", {}); }, "/Login/GoogleLogin" + game,
         R"({"gid":"g","gt":"x",)" + device, Json},
        {[&] { return Auth().AppleLoginAsync("g", "x", {}); }, "/Login/AppleLogin" + game,
         R"({"gid":"g","at":"x",)" + device, Json},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.target);
        Await(expected.call());
        // A copy that can be changed, as looking up an absent header with [] below inserts an
        // empty one. That is why calls without a token are compared with "".
        auto received = server.Requests().back();
        EXPECT_EQ(received.Method + " " + received.Path + "?" + received.Query, "POST " + expected.target);
        EXPECT_EQ(received.Body, expected.body);
        EXPECT_EQ(received.Headers["gameservices-leaderboard-version"], "2.6.1");
        EXPECT_EQ(received.Headers["orvane-usertoken"], expected.sends == JsonAndToken ? userToken : "");
        // Compares two truths, so a status call fails the test if it does carry the JSON type.
        EXPECT_EQ(received.Headers["content-type"] == "application/json", expected.sends != Status);
        EXPECT_EQ(received.Headers["accept"] == "application/json", expected.sends != Status);
    }
}

TEST_F(HttpTest, ABrokenTransferFailsAndIsLogged) {
    // Logs in under the given fault and returns the status code that the error carries, or -1 if
    // the login went through.
    const auto failureUnder = [&](Fault fault) {
        server.SetFault(fault);
        try {
            LogIn();
        } catch (const HttpTransferException& error) {
            return error.StatusCode;
        }
        // The type is spelled out because both returns of the lambda have to deduce the same one.
        return int64_t{-1};
    };
    EXPECT_EQ(failureUnder(Fault::ServerError), 500);
    // The server had already answered 200 when the body broke off, so a good status alone does not
    // make a transfer succeed.
    EXPECT_EQ(failureUnder(Fault::CutBody), 200);
    // This exception passes the catch in the lambda, so it must not derive from
    // HttpTransferException.
    EXPECT_THROW(failureUnder(Fault::Unavailable), ServiceUnavailableException);
    // One logged error for each of the three faults. The matcher is written testing::Each because
    // the plain name finds the helper of clients_test.h.
    EXPECT_THAT(TakeErrors(), testing::AllOf(SizeIs(3), testing::Each(testing::StartsWith("[COMMON_NET_HTTP] "))));
}

TEST_F(HttpTest, WithNoServerTheErrorComesInTheNextFrame) {
    // The temporary server is gone at the end of this statement, which leaves an address where
    // nobody listens.
    const std::string closedPort = services::LocalServices().Url();
    for (const std::string& address : {closedPort, std::string(), std::string("file:///etc")}) {
        // Takes effect without a new scene, so the address has to be read for each request.
        settings.Values["services.url"] = address;
        const auto login = Auth().LoginAsync("g", "ann", {});
        // The call itself must not throw. The error belongs to the task and has to be there after
        // a single frame.
        Step();
        EXPECT_THROW(login.Result(), HttpTransferException) << address;
    }
    EXPECT_THAT(TakeErrors(), SizeIs(3));
}

TEST_F(HttpTest, AnUnusableReplyFailsWithoutQuotingIt) {
    server.SetFault(Fault::Garbage);
    EXPECT_THROW(LogIn(), JsonException);
    // Without this the garbage would go on and replace the answers prepared below.
    server.SetFault(Fault::None);

    // A body cut off inside the token, a refusal with a known status, and an envelope without a
    // status, which reads as 0 and must not pass for Ok.
    const std::pair<const char*, const char*> cases[]{
        {R"({"s":1,"r":{"uid":"7","ut":"SECRET)", "not the JSON"},
        {R"({"s":99,"r":"nothing"})", "Received error from server. Status: UnknownError (99)"},
        {R"({"r":{}})", "Received error from server. Status: 0 (0)"},
    };
    for (const auto& [body, message] : cases) {
        server.AnswerOnce("/User/Login", body);
        // The message has to name the trouble without containing the token, since error texts can
        // end up in logs.
        EXPECT_THAT([&] { LogIn(); }, testing::ThrowsMessage<std::exception>(
                                          testing::AllOf(HasSubstr(message), Not(HasSubstr("SECRET")))));
    }
}

TEST_F(HttpTest, ASilentServerTimesOutInScaledTimeAndACancellationEndsTheWaitAtOnce) {
    server.SetFault(Fault::Silent);
    CancellationTokenSource caller;
    const auto cancelled = Auth().LoginAsync("g", "ann", caller.Token());
    const auto abandoned = Auth().LoginAsync("g", "ann", {});
    // Uses RunAhead because a step that waited for the silent server's reply would not get on.
    RunAhead(5);
    caller.Cancel();
    // No frame runs between the cancellation and this check, so the wait has to end within Cancel.
    // The other login goes on.
    EXPECT_THROW(cancelled.Result(), OperationCanceled);

    // A minute of frames at scale 0 must add nothing to the timeout; counted in unscaled time, the
    // login would be long over.
    loop.SetTimeScale(0);
    RunAhead(60);
    loop.SetTimeScale(1);
    // The scaled time is now 5 + 24.9 = 29.9 seconds, just short of the limit of 30. The 0.2 below
    // brings it to 30.1.
    RunAhead(24.9);
    EXPECT_FALSE(abandoned.IsCompleted());
    RunAhead(0.2);
    EXPECT_THROW(abandoned.Result(), TimeoutException);
    // Neither the cancelled nor the timed-out login may leave a job behind in the loop.
    EXPECT_FALSE(loop.HasPendingJobs());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("canceled"), HasSubstr("timed out")));
}

// Tries the limit on reply size for lengths that are announced, left open or chunked, and for
// plain and gzip bodies.
TEST_F(HttpTest, AReplyLongerThanTheGameReadsFailsBeforeItTakesMemory) {
    using enum StreamingPeer::Length;
    using enum StreamingPeer::Coding;
    constexpr int64_t Huge = 20 * 1024 * 1024;
    constexpr int64_t Endless = StreamingPeer::Endless;
    struct Case {
        StreamingPeer::Length length;
        StreamingPeer::Coding coding;
        int64_t size;
        bool refused;
    };
    // The border is exact: a reply of MaxReplyBytes is read and one byte more is refused. An
    // endless reply can be refused only while it is still arriving, as its end never comes.
    const Case cases[]{
        {Announced, Plain, MaxReplyBytes, false}, {Announced, Plain, MaxReplyBytes + 1, true},
        {Announced, Plain, Huge, true},           {Unannounced, Plain, MaxReplyBytes, false},
        {Unannounced, Plain, Huge, true},         {Unannounced, Plain, Endless, true},
        {Chunked, Plain, MaxReplyBytes, false},   {Chunked, Plain, Endless, true},
        {Chunked, Gzip, MaxReplyBytes, false},    {Unannounced, Gzip, Huge, true},
        {Chunked, Gzip, Endless, true},
    };
    for (const auto& [length, coding, size, refused] : cases) {
        // Indexed by the number of the enum value, so the names must stand in the same order as
        // StreamingPeer::Length.
        constexpr const char* Lengths[]{"announced", "unannounced", "chunked"};
        SCOPED_TRACE(testing::Message() << Lengths[static_cast<int>(length)] << (coding == Gzip ? " gzip " : " ")
                                        << size);
        const StreamingPeer peer(R"({"s":1,"r":{"uid":"7","ut":"t"}})", size, length, coding);
        settings.Values["services.url"] = peer.Url();
        // Measuring starts once the peer is set up and before the login, so the growth is that of
        // reading the reply.
        const PeakMemory memory;
        if (refused) {
            EXPECT_THAT([&] { LogIn(); }, testing::Throws<HttpTransferException>(testing::Property(
                                              &HttpTransferException::what, HasSubstr("longer than 1048576 bytes"))));
            EXPECT_THAT(TakeErrors(), ElementsAre(testing::StartsWith("[COMMON_NET_HTTP] The reply is longer")));
        } else {
            EXPECT_EQ(LogIn().UserId, "7");
        }
        // Read whole, a reply of 20 MB took over 100 MB, as Qt kept it and the game copied and parsed it. An endless
        // one took gigabytes at loopback speed, as Qt read on while the game was not told; now the rest of it waits in
        // the socket's buffers.
        EXPECT_LT(memory.Growth(), Huge);
        // Memory alone would not show a client that reads on and throws the bytes away, so the
        // amount the endless peer got rid of is limited too.
        if (size == Endless) EXPECT_LT(peer.Sent(), Huge);
    }
}

TEST_F(HttpTest, TheSteppedClockWaitsForASlowServer) {
    server.SetFault(Fault::Slow);
    const auto login = Auth().LoginAsync("g", "ann", {});
    // One step is enough for a slow reply, because the stepped clock stands still until it is
    // there; otherwise game time could run into the timeout.
    Step();
    EXPECT_TRUE(login.IsSucceeded());
}

}  // namespace
}  // namespace tessary::backend
