/*
 * Drives the login and profile clients against a test server whose canned answers force the odd
 * cases and whose recorded requests show what was sent. LogIn opens the session that later calls
 * use. The profile tests count requests to tell a cache hit from a read, and StartScene plays the
 * part of a restart.
 */
#include "backend/http/http_service.h"
#include "backend/tests/clients_test.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"

namespace tessary::backend {
namespace {

using UserTest = ClientsTest;

TEST_F(UserTest, NothingIsSentForAPlayerBeforeALoginAndTheServerChecksTheToken) {
    EXPECT_THROW(Auth().GetUserId(), UserNotAuthenticatedException);
    EXPECT_THROW(Await(Users().SetUserNameAsync("g", "Ann", {})), UserNotAuthenticatedException);
    EXPECT_THROW(Await(Leaderboard().AddScoreAsync("g", {Season}, 1, {})), UserNotAuthenticatedException);
    EXPECT_THAT(server.Requests(), IsEmpty());

    // The canned reply opens a session with a token that the server does not know, so the next
    // call as a player gets a 401. The logged error has to name the status without the token.
    AnswerOk("/User/Login", R"({"uid":"7","ut":"forged"})");
    LogIn();
    EXPECT_THROW(Await(Users().SetUserNameAsync("g", "Ann", {})), HttpTransferException);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::AllOf(HasSubstr("401"), Not(HasSubstr("forged")))));
}

TEST_F(UserTest, OnlyAWholeLoginReplacesTheSessionAndEachIsReplayed) {
    const LoginResponse ann = LogIn("ann");
    // One reply lacks the token and the other the id. Both throw before the session is touched, so
    // ann's token is still there afterwards.
    for (const char* incomplete : {R"({"uid":"7"})", R"({"ut":"t"})"}) {
        AnswerOk("/User/Login", incomplete);
        EXPECT_THROW(LogIn("bob"), std::runtime_error);
    }
    EXPECT_EQ(Auth().GetUserToken(), ann.UserToken);

    // Status 2 is InvalidToken, yet the reply has an id and a token, so it replaces the session,
    // and the stream replays two signals: ann's and this one.
    AnswerOk("/Login/GoogleLogin", R"({"uid":"7","ut":"t","s":2})");
    EXPECT_EQ(Await(Auth().GoogleLoginAsync("other", "x", {})).Status, LoginStatus::InvalidToken);
    EXPECT_EQ(Auth().GetGameId() + Auth().GetUserId() + Auth().GetUserToken(), "other7t");
    EXPECT_THAT(Recorder(Get<IUserAuthenticatedStream>()).Values, SizeIs(2));
}

TEST_F(UserTest, AListOfProfilesAsksOnlyForWhatTheCacheLacks) {
    const std::string a = LogIn("a").UserId, b = LogIn("b").UserId, c = LogIn("c").UserId;
    const auto idsOf = [&](std::vector<std::string> ids) {
        return Each(Await(Users().GetUsersInfoAsync("g", std::move(ids), {})).Users, &UserInfo::UserId);
    };
    EXPECT_THAT(idsOf({}), IsEmpty());
    // Neither id is cached yet, and the request drops the repeated a. In the next call a and c
    // come from the cache ahead of b. In the last one all is cached, so the repeated c stays and
    // nothing is sent.
    EXPECT_THAT(idsOf({a, a, c}), ElementsAre(a, c));
    EXPECT_THAT(idsOf({a, b, "nobody", c}), ElementsAre(a, c, b));
    EXPECT_THAT(idsOf({c, c, b}), ElementsAre(c, c, b));
    EXPECT_THAT(BodiesSentTo("/UserProfile"),
                ElementsAre(Format(R"({{"uids":["{0}","{1}"]}})", a, c), Format(R"({{"uids":["{0}","nobody"]}})", b)));
}

TEST_F(UserTest, AProfileIsCachedForThreeHoursAcrossRestartsUntilItsOwnerChangesIt) {
    const std::string ann = LogIn().UserId;
    const auto name = [&] { return Await(Users().GetUserInfoAsync("g", ann, {})).User->Name; };
    const auto reads = [&] { return server.Requests("/UserProfile/GetUserInfo").size(); };
    name();
    // The server refuses this name, so the cached profile stays and there is still one read.
    Await(Users().SetUserNameAsync("g", "A name that is far too long", {}));
    EXPECT_EQ(name(), "");
    EXPECT_EQ(reads(), 1U);
    Await(Users().SetUserNameAsync("g", "Ann", {}));
    EXPECT_EQ(name(), "Ann");

    // After 179 minutes the entry is still within its 180; two more make 181 and cause the third
    // read.
    SetTime(clock.UtcNow().AddMinutes(179));
    StartScene();
    EXPECT_EQ(name(), "Ann");
    EXPECT_EQ(reads(), 2U);
    SetTime(clock.UtcNow().AddMinutes(2));
    name();
    EXPECT_EQ(reads(), 3U);

    // A profile with an empty uid counts as no profile.
    AnswerOk("/UserProfile/GetUserInfo", R"({"u":{"uid":"","n":"Ghost"}})");
    EXPECT_FALSE(Await(Users().GetUserInfoAsync("g", "ghost", {})).User);
}

TEST_F(UserTest, ANameLongerThanAPlayerMayChooseIsCutBeforeItIsKeptOrShown) {
    const auto profile = [](const std::string& id, const std::string& name) {
        return R"({"uid":")" + id + R"(","n":")" + name + R"("})";
    };
    const auto namesOf = [&](std::vector<std::string> ids) {
        return Each(Await(Users().GetUsersInfoAsync("g", std::move(ids), {})).Users, &UserInfo::Name);
    };
    const std::string ann = LogIn().UserId;
    const std::string fifteen(15, 'n');
    AnswerOk("/UserProfile/GetUserInfo", R"({"u":)" + profile(ann, std::string(1000, 'n')) + "}");
    EXPECT_EQ(Await(Users().GetUserInfoAsync("g", ann, {})).User->Name, fifteen);

    // The emoji would end on the 16th unit, so it goes whole.
    AnswerOk("/UserProfile/GetUsersInfo",
             R"({"u":[)" + profile("b", "Zoé" + std::string(11, 'x') + "😀!") + "," + profile("c", fifteen) + "]}");
    EXPECT_THAT(namesOf({"b", "c"}), ElementsAre("Zoé" + std::string(11, 'x'), fifteen));
    userNameMaxLength = 4;
    AnswerOk("/UserProfile/GetUsersInfo", R"({"u":[)" + profile("d", "Bobby") + "]}");
    EXPECT_THAT(namesOf({"d"}), ElementsAre("Bobb"));

    StartScene();
    // The name was cut before it was stored: no second request is made, and the file is smaller
    // than the 1000 letters received.
    EXPECT_EQ(Await(Users().GetUserInfoAsync("g", ann, {})).User->Name, fifteen);
    EXPECT_THAT(server.Requests("/UserProfile/GetUserInfo"), SizeIs(1));
    EXPECT_LT(ReadFile(PersistentDataPath("orvane-cache/prod/user-info.json")).size(), 1000U);
}

}  // namespace
}  // namespace tessary::backend
