/*
 * Checks two features against a simulated desktop device: finding the device's category in a list
 * file, and deciding whether to offer an app update. The category tests rewrite the list between
 * lookups to see when an answer is remembered. The update tests feed a version file through a fake
 * web transport and a reply through the fake store, then compare the response and the update modes
 * that were started. In both fixtures the settings are filled in before the container is
 * initialized.
 */
#include "framework/app-update/internal/app_update.h"
#include "framework/device/device_capability.h"
#include "framework/device/device_list.h"
#include "framework/framework_installers.h"
#include "platform/device/desktop_device.h"
#include "platform/sdk/desktop_sdks.h"
#include "platform/storage/files.h"
#include "platform/testing/frame_test.h"

namespace tessary::framework {
namespace {

using Category = DeviceCapability::Category;

class DeviceCategory : public FrameTest {
protected:
    DeviceCategory() {
        // The assets folder is the same folder that holds the list, so a test can replace the list
        // at will.
        settings.AssetsFolder = PersistentDataPath();
        settings.Version = "1.0.0";
        container.Install<DesktopDeviceInstaller>();
        container.Initialize();
    }

    // Builds a new capability object, so an answer that survives from one call to the next must
    // have been stored outside it.
    Category AfterRestart() {
        const auto capability = container.Create<DeviceCapability>();
        return Await(capability->GetDeviceCategory({}));
    }

    std::string list = PersistentDataPath(DeviceList::FileName);
};

TEST_F(DeviceCategory, IsLookedUpOncePerVersion) {
    // The MD5 of "abc" starts with 90 01 50 98.
    EXPECT_EQ(DeviceList::Record("abc", 9), "\x03\x09\x90\x01\x50\x98");
    // The device is listed twice with different numbers, after a record for another name, so the
    // lookup has to pass over the other name and settle on one of the two.
    ReplaceFile(
        list, DeviceList::Record("Tabletop", 0) + DeviceList::Record("Desktop", 9) + DeviceList::Record("Desktop", 0));
    EXPECT_EQ(AfterRestart(), Category::Excluded);

    // With the list emptied the old answer still holds, because the version is the same. Changing
    // the version to 1.0.1 forces a new lookup, which finds nothing and gives Other.
    ReplaceFile(list, "");
    EXPECT_EQ(AfterRestart(), Category::Excluded);
    settings.Version = "1.0.1";
    EXPECT_EQ(AfterRestart(), Category::Other);
}

TEST_F(DeviceCategory, AMissingListIsTriedAgainButADamagedOneIsNot) {
    EXPECT_EQ(AfterRestart(), Category::Other);
    ReplaceFile(list, "cut");
    EXPECT_EQ(AfterRestart(), Category::Other);
    ReplaceFile(list, DeviceList::Record("Desktop", 0));
    EXPECT_EQ(AfterRestart(), Category::Other);
    // Three lookups leave two errors: one for the missing list and one for the damaged list. The
    // third finds the answer already stored and never reads the good list.
    EXPECT_EQ(TakeErrors().size(), 2U);
}

struct VersionHost : IWebTransport {
    Task<WebResponse> Send(WebRequest, CancellationToken token) override {
        // Waiting a frame makes the reply arrive later, as a real one would, and lets the token
        // cancel the request. File is read after the wait.
        co_await NextFrame(token);
        co_return WebResponse{.StatusCode = 200, .Body = File};
    }
    std::string File;
};

class AppUpdate : public FrameTest {
protected:
    void Start() {
        settings.Version = "120";
        settings.Values["update.version_url"] = "https://versions.invalid/{0}";
        container.Install<DesktopDeviceInstaller>();
        container.BindInstance<IWebTransport>(host);
        container.Initialize();
        // This is the package name of the Google Play store app. Without an installer the update
        // check points the player to the store page instead of starting an update.
        container.Resolve<DesktopDevice>().Installer = "com.android.vending";
    }

    DesktopStore& Store() { return container.Resolve<DesktopStore>(); }

    VersionHost host;
    const AppUpdateInfo offered{UpdateAvailability::UpdateAvailable, 130};
};

TEST_F(AppUpdate, TheAnswerFollowsTheVersionFileAndTheStore) {
    using enum UpdateType;
    using enum AppUpdateError;
    using Modes = std::vector<AppUpdateMode>;
    // The last field rules out an immediate update, so even a mandatory update is started as a
    // flexible one.
    const AppUpdateInfo flexibleOnly{UpdateAvailability::UpdateAvailable, 130, false};
    const Modes flexible{AppUpdateMode::Flexible};
    // The installed version is 120 and the store offers 130. A single 130 in the file is an
    // optional target. Two numbers above 120 make the update mandatory, in either order. With 135
    // and 140 the store's 130 is too old, so nothing starts, and text that is not a number counts
    // as no update. Line endings may be of either kind.
    const struct {
        std::string file;
        AppUpdateQuery query;
        AppUpdateError result;
        UpdateResponse expected;
        Modes started;
    } cases[] = {
        {"120", {offered}, NoError, {NoUpdateAvailable}, {}},
        {"soon", {offered}, NoError, {NoUpdateAvailable}, {}},
        {"130\n", {offered}, NoError, {TargetUpdateAvailable | DownloadComplete}, flexible},
        {"130", {offered}, ErrorUserCanceled, {TargetUpdateAvailable | Error, ErrorUserCanceled}, flexible},
        {"130\r\n125\r\n", {offered}, NoError, {MinimumUpdateAvailable}, {AppUpdateMode::Immediate}},
        {"125\n130", {flexibleOnly}, NoError, {MinimumUpdateAvailable | DownloadComplete}, flexible},
        {"135\n140", {offered}, NoError, {NoUpdateAvailable}, {}},
        {"130", {offered, ErrorUpdateNotAllowed}, NoError, {None, ErrorUpdateNotAllowed}, {}},
        {"130", {{}, ErrorAppNotOwned}, NoError, {TargetUpdateAvailable | GoToStore | Error, ErrorAppNotOwned}, {}},
    };
    Start();
    const auto controller = container.Create<AppUpdateController>();
    for (const auto& [file, query, result, expected, started] : cases) {
        host.File = file;
        Store().Query = query;
        Store().UpdateResult = result;
        EXPECT_EQ(Await(controller->AppUpdateCheck({})), expected) << file;
        // Taking the list empties it, so a row sees the updates it started itself and none from
        // the row before.
        EXPECT_EQ(std::exchange(Store().StartedUpdates, {}), started) << file;
    }
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"ErrorAppNotOwned"});

    // The store's error from the last row is still set, yet the response carries no Error flag:
    // without an installer that reply has no effect on the answer.
    container.Resolve<DesktopDevice>().Installer.reset();
    EXPECT_EQ(Await(controller->AppUpdateCheck({})), UpdateResponse{TargetUpdateAvailable | GoToStore});
}

TEST_F(AppUpdate, ADeclinedMandatoryUpdateComesBackUntilTheSceneEnds) {
    // Has to come before Start, which initializes the container.
    container.Install<AppUpdateInstaller>();
    Start();
    host.File = "125\n130";
    Store().Query = {offered};
    Store().UpdateResult = AppUpdateError::ErrorUserCanceled;
    Wait(1);
    EXPECT_EQ(TakeErrors().at(1), "Cannot cancel a mandatory update, looping");

    const auto& started = Store().StartedUpdates;
    container.Dispose();
    // Counting right after the scene ends and again a second later shows that the loop of repeated
    // offers has stopped.
    const size_t atSceneEnd = started.size();
    Wait(1);
    EXPECT_EQ(started.size(), atSceneEnd);
}

}  // namespace
}  // namespace tessary::framework
