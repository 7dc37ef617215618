/*
 * Runs the bundle inside the whole game, started through the driver, to check what the lighter
 * fixture leaves out: that scores outlive a restart, that periods follow the game's clock, and
 * that the services can be switched off. A test sets its options first, then launches, and steps
 * the game until a call completes.
 */
#include "app/game.h"
#include "backend/user/user_service.h"
#include "driver/game_test.h"
#include "framework/framework_installers.h"
#include "leaderboard-bundle/installers/bundle_default_installer.h"
#include "leaderboard-bundle/services/client_bundle.h"
#include "leaderboard-bundle/services/delegates.h"

namespace tessary::leaderboard_bundle {
namespace {

/// The bundle under the game's own settings, device, transport and file service.
class DriverServicesTest : public GameTest {
protected:
    void Launch() {
        const auto install = [](Container& scene) {
            scene.Install<framework::CommonInstaller>();
            scene.BindValue(GetFiltersFunc([] { return std::vector<backend::Filter>{{"lg", "en_US"}}; }));
            scene.BindValue(backend::GetUserNameMaxLengthFunc([] { return 15; }));
            scene.Install<BundleDefaultInstaller>(true);
        };
        // The QML scene is an empty item, since these tests only need the container that the
        // installer fills.
        Start({.InstallApp = app::InstallApp, .Scenes = {{"import QtQuick\nItem { }", install}}});
    }

    template <class T>
    T Await(const Task<T>& task) {
        // The game has to be stepped for the task to get on; merely waiting for it would never
        // end.
        StepUntil([&] { return task.IsCompleted(); }, 1);
        return task.Result();
    }

    IClientBundleIndividualLeaderboardService& Leaderboard() {
        return Resolve<IClientBundleIndividualLeaderboardService>();
    }
};

TEST_F(DriverServicesTest, TheLocalServicesRememberThePlayerAndFollowTheClock) {
    Launch();
    EXPECT_TRUE(Await(Leaderboard().SafeIncreaseScoreAsync(12, {})).IsOk());
    // Starts the game a second time, so the 12 read below must have been kept outside the first
    // run.
    Launch();
    EXPECT_EQ(Await(Leaderboard().SafeGetUserStatusAsync({}, {})).UnsafeUnwrap().Score, 12);
    // The first period ends with 4 March, so on the 5th its result is due.
    SetClock(DateTime(2027, 3, 5));
    EXPECT_EQ(Await(Leaderboard().SafeGetUserStatusAsync({}, {})).UnsafeUnwrap().UserStatus,
              backend::UserStatus::PreviousPeriodResultAvailable);
}

TEST_F(DriverServicesTest, WithTheServicesOffEveryCallFailsAtOnce) {
    // Must come before the launch, which starts the game with these options.
    Options.Services = "off";
    Launch();
    EXPECT_EQ(Await(Leaderboard().SafeIncreaseScoreAsync(12, {})).UnsafeGetErr().Error, GenericError::InnerException);
    EXPECT_FALSE(TakeErrors().empty());
}

}  // namespace
}  // namespace tessary::leaderboard_bundle
