/*
 * Checks three caches against a local server by counting the requests that reach it: the player's
 * status, the next season and the user's name. The fixture binds the game's own services over the
 * bundle's test bindings, and the tests move the clock by hand to age what is kept. Failing
 * requests then show that a good answer outlives a bad one.
 */
#include "leaderboard-bundle/testing/bundle_test.h"
#include "leaderboard/services/internal/cached_user_service.h"
#include "leaderboard/services/leaderboard_bundle_configuration.h"
#include "leaderboard/services/leaderboard_status_service.h"

namespace tessary::leaderboard {
namespace {

class CachesTest : public leaderboard_bundle::BundleTest {
protected:
    void InstallBindings(Container& sceneContainer) override {
        // The base bindings come first, so that the user service to be decorated is already there.
        BundleTest::InstallBindings(sceneContainer);
        sceneContainer.Decorate<leaderboard_bundle::IClientBundleUserService, TessaryClientBundleUserService>();
        sceneContainer.Bind<TessaryLeaderboardStatusService>();
        sceneContainer.Bind<TessaryLeaderboardBundleConfiguration>();
    }
};

TEST_F(CachesTest, OneStatusServesEverybodyUntilItIsOldOrOutdated) {
    constexpr auto Path = "/Leaderboard/GetUserStatus";
    auto& status = Get<TessaryLeaderboardStatusService>();
    const auto ask = [&](bool force = false) { return status.SafeGetCachedUserStatus({}, force, {}); };

    // Both questions start before either is answered, and they must share one request.
    Await(WhenAll(ask(), ask()));
    SetTime(clock.UtcNow().AddSeconds(29));
    Await(ask());
    EXPECT_EQ(server.Requests(Path).size(), 1U);

    // 29 and 1 make exactly 30 seconds, the age at which the answer is already too old.
    SetTime(clock.UtcNow().AddSeconds(1));
    Await(ask());
    EXPECT_EQ(server.Requests(Path).size(), 2U);

    // Posting a score outdates the kept status: an unforced question right afterwards sees the 7.
    Await(status.SafeIncreaseScoreAsync(7, {}));
    EXPECT_EQ(ValueOf(ask()).Score, 7);

    server.SetFault(services::Fault::ServerError, Path);
    EXPECT_TRUE(Await(ask(true)).IsErr());
    // The fault still stands, so this 7 comes from the kept answer, which the failed refresh left
    // alone.
    EXPECT_EQ(ValueOf(ask()).Score, 7);
    TakeErrors();
}

TEST_F(CachesTest, TheNextSeasonIsKeptUntilItStartsEvenWestOfUtc) {
    const auto next = [this] {
        return ValueOf(
            Get<TessaryLeaderboardBundleConfiguration>().SafeGetCachedNextSeasonInfoAsync(Individual, false, {}));
    };
    const auto april = next();
    next();
    EXPECT_EQ(server.Requests("/Config/GetNextSeasons").size(), 1U);

    SetTime(april.StartDate.AddHours(1));
    clock.SetUtcOffset(-8);
    // One hour after the start in UTC is seven hours before it on a clock at -8, as 1 - 8 = -7.
    // Comparing with local time would keep the old season here.
    clock.Set(april.StartDate.AddHours(-7));
    EXPECT_GT(next().StartDate, april.StartDate);
}

TEST_F(CachesTest, TheNameIsRememberedUnlessAChangeFails) {
    ASSERT_TRUE(Await(Profile().SafeSetUserNameAsync("Robin", {})).IsOk());
    const size_t requests = server.Requests("/UserProfile").size();
    // The task is complete before anything is awaited, and the request count stays the same: the
    // name came from memory.
    EXPECT_TRUE(Profile().SafeGetUserNameAsync({}).IsCompleted());
    EXPECT_EQ(server.Requests("/UserProfile").size(), requests);

    EXPECT_TRUE(Await(Profile().SafeSetUserNameAsync("R", {})).IsErr());
    EXPECT_EQ(ValueOf(Profile().SafeGetUserNameAsync({})), "Robin");
}

}  // namespace
}  // namespace tessary::leaderboard
