#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>

#include "driver/game_test.h"
#include "leaderboard/profile/profile.h"
#include "menus/home/home_feature.h"
#include "platform/storage/preference_store.h"
#include "services/local_services.h"

namespace tessary {
namespace {

/// Where the killed game and the one after it keep their files: a death test's child starts the test afresh.
constexpr auto DataFolderKey = "LETTERFIELD_RENAME_TEST_FOLDER";

class ProfileRename : public GameTest {
protected:
    /// A player who has been through the profile's introductions, on its menu at rest.
    void OpenProfile() {
        Options.Config["profile_unlock_level"] = "0";
        Options.Config["enter_in_game_at_first_launch"] = "false";
        Start();
        PrefsHelper::SetAndSaveInt(menus::ProfileTutorialShownKey + std::string("_en_US"), 1);
        Until("SplashMenu");
        Resolve<leaderboard::IProfileSetNameThenWelcomePackTutorialService>().SetTutorialAlreadyShown();
        Wait(2);
        TapWhenReady("SplashMenu/ProfileButton");
        Until("ProfileMenu");
        WaitUntilIdle();
    }

    void WaitUntilIdle() {
        Wait(1);
        if (!StepUntil([this] { return CanTap("ProfileMenu/BackButton"); })) throw driver::DriverError("Still busy");
    }

    std::string Name() const { return Item("ProfileMenu/Name").Get("text").AsString(); }

    /// The parent's alone: the child is killed, and would leave its own behind.
    std::optional<TemporaryFolder> folder;
};

// The profile cache writes its file every 30 s; a new name must not wait for that to outlive a kill.
TEST_F(ProfileRename, ANewNameOutlivesAKillRightAfterIt) {
    if (!std::getenv(DataFolderKey)) setenv(DataFolderKey, folder.emplace().Path().c_str(), /*overwrite=*/1);
    Options.Data = std::getenv(DataFolderKey);

    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto renameThenDie = [this] {
        // A first visit leaves the old profile in the cache's file, as any earlier session would.
        OpenProfile();
        Quit();
        OpenProfile();
        Tap("ProfileMenu/EditNameButton");
        Wait(0.3);
        Type("Robin\n");
        WaitUntilIdle();
        if (Name() != "Robin" || Services().Requests("/UserProfile/SetUserName").empty()) std::exit(1);
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(renameThenDie(), testing::KilledBySignal(SIGKILL), "");

    OpenProfile();
    EXPECT_EQ(Name(), "Robin");
    unsetenv(DataFolderKey);
}

}  // namespace
}  // namespace tessary
