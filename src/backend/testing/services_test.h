#pragma once

#include <gmock/gmock.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "framework/io/io_service.h"
#include "platform/device/desktop_device.h"
#include "platform/engine/engine.h"
#include "platform/http/qt_web_transport.h"
#include "platform/testing/frame_test.h"
#include "services/local_services.h"

namespace tessary::backend {

/// For whatever talks to the backend: the local services, reached over real HTTP, and a scene that can be restarted
/// on the same data folder.
class ServicesTest : public FrameTest {
protected:
    ServicesTest() {
        Runtime::EnsureWithoutDisplay();
        Log::SetConsoleLevel(LogLevel::Exception);
        settings.Values["services.url"] = server.Url();
        container.Install<DesktopDeviceInstaller>();
        container.Bind<QtWebTransport>().As<IWebTransport>();
        container.Bind<framework::IoService>("0123456789abcdef", "fedcba9876543210").As<framework::IIoService>();
        container.Initialize();
        SetTime(clock.UtcNow());
    }

    void TearDown() override {
        EndScene();
        FrameTest::TearDown();
    }

    virtual void InstallBindings(Container& sceneContainer) = 0;

    /// Ends the running scene first, as a restart of the game would.
    void StartScene() {
        EndScene();
        scene = std::make_unique<Container>(&container);
        InstallBindings(*scene);
        scene->Initialize();
    }

    void EndScene() {
        if (scene) scene->Dispose();
        CancelWaits(Lifetime::Scene);
        scene.reset();
    }

    template <class T>
    T& Get() {
        return scene->Resolve<T>();
    }

    /// On the device and on the server.
    void SetTime(DateTime utc) {
        clock.Set(utc);
        server.SetNow(std::chrono::sys_seconds(std::chrono::seconds(utc.ToUnixSeconds())));
    }

    std::vector<std::string> BodiesSentTo(const std::string& path) const {
        std::vector<std::string> bodies;
        for (const auto& request : server.Requests(path)) bodies.push_back(request.Body);
        return bodies;
    }

    /// The next request for `path` gets `result` in an envelope that says Ok.
    void AnswerOk(const std::string& path, const std::string& result) {
        server.AnswerOnce(path, R"({"s":1,"r":)" + result + "}");
    }

    /// Returns once the server has received that many requests for `path`. The game's clock stands still meanwhile.
    void AwaitRequests(const std::string& path, size_t count) const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (server.Requests(path).size() < count) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << path << " was not asked for";
            std::this_thread::yield();
        }
    }

    /// Does not wait for the replies that are on their way.
    void RunAhead(double seconds) {
        for (int frame = 0; frame < seconds / FrameLoop::StepSeconds; ++frame) loop.Step();
    }

    services::LocalServices server;
    std::unique_ptr<Container> scene;
};

}  // namespace tessary::backend
