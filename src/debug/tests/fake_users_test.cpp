/*
 * Checks the generator of fake leaderboard users, which takes on one fake id after another and
 * must give the tester's own id back at the end. The fixture starts the game with the leaderboard
 * unlocked; the tests then follow a run through its log lines, the scores sent to the local
 * services and the current id. One covers a complete run, the other the ways in which a run can
 * overlap another or break off.
 */
#include "debug/fake-users/fake_users.h"

#include "debug/tests/debug_panel_test.h"
#include "platform/storage/preference_store.h"
#include "services/local_services.h"

namespace tessary::debug {
namespace {

using namespace testing;

class FakeUsersTest : public DebugPanelTest {
protected:
    // Set in the constructor because SetUp already starts the game.
    FakeUsersTest() { Options.Config["game_service_leaderboard_unlock_min_level_completed"] = "0"; }

    void SetUp() override {
        StartAtHome();
        Wait(1);
    }

    std::string Id() const { return Resolve<FakeUserGameIdProvider>().FakeUserGameId(); }
    DebugConsoleFakeScoreController& Fakes() const { return Resolve<DebugConsoleFakeScoreController>(); }
    // Counts all requests since the start, so tests compare it with an earlier count.
    size_t ScoresSent() { return Services().Requests("/Leaderboard/AddScore").size(); }

    // The request finishes only while frames run, hence the stepping before its result is read.
    std::string PlayerName() {
        const auto name = Resolve<leaderboard_bundle::IClientBundleUserService>().SafeGetUserNameAsync({});
        StepUntil([&] { return name.IsCompleted(); });
        return name.Result().UnsafeUnwrap();
    }
};

TEST_F(FakeUsersTest, TenNewGuestsScoreAndTheTesterStaysWhoTheyWere) {
    std::vector<std::string> lines;
    // Declared after the vector it fills, so it is destroyed first and never writes to a dead one.
    const LogListener listener([&](LogLevel, std::string_view line) {
        if (line.contains(":Set") || line.contains(":Complete")) lines.emplace_back(line);
    });
    const std::string name = PlayerName();
    const size_t scores = ScoresSent();
    OpenPage("Leaderboard");
    Use("GenerateFakeUsers");
    Wait(35);

    ASSERT_THAT(lines, SizeIs(31));
    EXPECT_THAT(lines[0], MatchesRegex("[0-9a-f-]{36}:SetName:[A-Za-z]+ [A-Z]\\. [A-Za-z]+"));
    EXPECT_THAT(lines[1], MatchesRegex(".{36}:SetPic:Default_0[1-9]"));
    EXPECT_THAT(lines[2], MatchesRegex(".{36}:SetScore:[1-4]?[0-9]"));
    EXPECT_NE(lines[0].substr(0, 36), lines[3].substr(0, 36));
    EXPECT_EQ(lines.back(), "CreateFakeUsers:Complete");
    EXPECT_EQ(ScoresSent(), scores + 10);
    EXPECT_EQ(Id(), Resolve<IDevice>().UniqueIdentifier());
    EXPECT_EQ(PlayerName(), name);

    const std::string firstFake = lines[0];
    // The first 36 characters are the id. Taking it on must bring back the name logged for that
    // user.
    Edit("FakeUserGameId", firstFake.substr(0, 36));
    EXPECT_THAT(firstFake, EndsWith(":SetName:" + PlayerName()));
    Use("ResetFakeId");
    EXPECT_EQ(PlayerName(), name);
}

TEST_F(FakeUsersTest, TheTestersIdComesBackHoweverARunEnds) {
    Resolve<FakeUserGameIdProvider>().SetFakeUserGameId("tester");
    Fakes().CreateFakeUsers(1).Forget();
    // The second run starts while the first may already have a fake id in place, and must not
    // mistake that for the tester's.
    Fakes().CreateFakeUsers(1).Forget();
    Wait(5);
    EXPECT_NE(Id(), "tester");
    Wait(3);
    EXPECT_EQ(Id(), "tester") << "after two runs started together";

    Fakes().CreateFakeUsers(10).Forget();
    Wait(1.5);
    // Writes the preferences in the middle of the run, so the restart finds the state of an
    // unfinished one.
    PreferenceStore::Save();
    Restart();
    Until("SplashMenu");
    EXPECT_EQ(Id(), "tester") << "after quitting during a run";

    // Loads an empty collection, so the run fails for want of an avatar. It must report one error
    // and still restore the id.
    ASSERT_TRUE(Resolve<meta::ICollectionService>(meta::CollectionType::Avatar).Load({}).IsOk());
    Fakes().CreateFakeUsers(10).Forget();
    Wait(2);
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    EXPECT_EQ(Id(), "tester") << "after a run that found no avatar";
}

}  // namespace
}  // namespace tessary::debug
