/*
 * Runs the event logger against a real data folder, with an application and a web transport that
 * the test controls. The outer container keeps the device and both fakes for the whole test, while
 * Launch puts the logger in a child container that Quit disposes, so a test can restart the logger
 * and find the same files and collector again. Uploads reach the fake collector, which notes them
 * on arrival and answers with the status that the test has set. Static helpers build the paths and
 * bytes to plant or compare.
 */
#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "analytics/analytics_installers.h"
#include "analytics/client/event_logger.h"
#include "analytics/tests/decoding.h"
#include "platform/device/desktop_device.h"
#include "platform/engine/services.h"
#include "platform/http/web_transport.h"
#include "platform/sdk/desktop_reporting.h"
#include "platform/storage/files.h"
#include "platform/testing/frame_test.h"

namespace tessary::analytics {

struct FakeApplication final : IApplication {
    const IReadOnlyReactiveProperty<bool>& Focus() const override { return HasFocus; }
    void SetCovered(bool covered) override { HasFocus.Set(!covered); }
    void Quit() override {}
    Vec2 CanvasSize() const override { return {}; }
    Vec2 WindowPixels() const override { return {}; }

    ReactiveProperty<bool> HasFocus{true};
};

struct FakeCollector final : IWebTransport {
    // The request is noted before the wait, so tries that fail or get no answer count too. Status
    // is read after the wait, so a test can still change the outcome of a request under way.
    Task<WebResponse> Send(WebRequest request, CancellationToken token) override {
        Requests.push_back(request);
        co_await (IsSilent ? Never(token) : NextFrame(token));
        if (Status == 200) Accepted.push_back(request);
        co_return WebResponse{.StatusCode = Status};
    }

    // Takes the number after the first '=' of the address. Since stoi stops at the '&',
    // "?b=3&h=77&f=1" gives 3.
    std::vector<int> AcceptedIndexes() const {
        std::vector<int> indexes;
        for (const WebRequest& request : Accepted)
            indexes.push_back(std::stoi(request.Url.substr(request.Url.find('=') + 1)));
        return indexes;
    }

    int Status = 200;
    bool IsSilent = false;
    std::vector<WebRequest> Requests;
    std::vector<WebRequest> Accepted;
};

/// The event logger on a real folder, without the game.
class ClientTest : public FrameTest {
protected:
    ClientTest() {
        Log::SetConsoleLevel(LogLevel::Exception);
        settings.Version = "1.2.3";
        settings.Merge(
            "analytics.host.prod = https://prod/\nanalytics.host.dev = https://dev\nanalytics.api_key = key");
        container.Install<DesktopDeviceInstaller>();
        container.BindInstance<IApplication>(application);
        container.BindInstance<IWebTransport>(collector);
        container.Initialize();
    }

    void TearDown() override {
        Quit();
        FrameTest::TearDown();
    }

    /// Ends the running logger first, as a restart of the game would.
    IEventLogger& Launch(const EventLoggerInstaller& installer = {}) {
        Quit();
        run = std::make_unique<Container>(&container);
        installer.InstallBindings(*run);
        run->Initialize();
        return Logger();
    }

    void Quit() {
        if (run) run->Dispose();
        run.reset();
        Step();
    }

    // Needs a Launch that no Quit has followed, since run is null otherwise.
    IEventLogger& Logger() { return run->Resolve<IEventLogger>(); }
    DesktopDevice& Device() { return container.Resolve<DesktopDevice>(); }
    DesktopAppMonitoring& Monitoring() { return container.Resolve<DesktopAppMonitoring>(); }
    void GoOffline() { Device().Network = NetworkReachability::NotReachable; }
    void GoOnline() { Device().Network = NetworkReachability::ReachableViaLocalAreaNetwork; }

    static std::string BatchPath(int index, const std::string& folder = "20100") {
        return PersistentDataPath(fmt::format("{}/oa_batch_{:08}.bin", folder, index));
    }
    static std::string IndexPath() { return PersistentDataPath("oa_prefs.dat"); }
    static nlohmann::json Stored(int index) { return Decode(ReadFile(BatchPath(index))); }

    static void Put(const std::string& path, const std::string& content = "\x1F\x8B left by an earlier run") {
        CreateFolder(FolderOf(path));
        std::ofstream(path, std::ios::binary) << content;
    }

    /// Its identifier reads 03020100-0504-0706-0809-0a0b0c0d0e0f.
    static std::string IndexFile(uint64_t current, uint64_t oldest, uint32_t version = 20100, uint16_t format = 2) {
        // Copies the number in the machine's own byte order. The sizes add up to 2 + 16 + 8 + 8 +
        // 4 = 38 bytes, or 34 in format 1, which has no version.
        const auto bytes = [](auto number) {
            return std::string(reinterpret_cast<const char*>(&number), sizeof number);
        };
        return bytes(format) + bytes(uint64_t{0x0706050403020100}) + bytes(uint64_t{0x0f0e0d0c0b0a0908}) +
               bytes(current) + bytes(oldest) + (format == 1 ? "" : bytes(version));
    }

    /// Runs the frames of that many seconds while the worker is stuck, calling `eachFrame` after each.
    void WithBusyWorker(double seconds, const std::function<void()>& eachFrame) {
        std::promise<void> release;
        // A shared future can be copied, and so can the lambda that holds it. The worker stays in
        // wait until the promise is fulfilled below, so eachFrame must not wait for background
        // work.
        loop.RunInBackground([released = release.get_future().share()] { released.wait(); });
        // A fraction of a frame counts as a whole one: a quotient of 2.5 runs frames 0, 1 and 2.
        for (int frame = 0; frame < seconds / FrameLoop::StepSeconds; ++frame) {
            loop.Step();
            eachFrame();
        }
        release.set_value();
    }

    FakeApplication application;
    FakeCollector collector;

private:
    std::unique_ptr<Container> run;
};

}  // namespace tessary::analytics
