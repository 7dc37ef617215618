#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/container/container.h"
#include "platform/engine/node.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "platform/time/clock.h"

class QQuickWindow;

namespace tessary {

struct SceneDefinition {
    /// The name of a QML file, or QML text.
    std::string View;
    std::function<void(Container&)> Install;
};

enum class Display { Window, None };

/// Qt itself: one per process, made before any engine.
class Runtime {
public:
    explicit Runtime(Display display);
    ~Runtime();

    /// For the driver and tests, which make many engines.
    static void EnsureWithoutDisplay();
    static std::string SystemLocale();

private:
    struct State;
    std::unique_ptr<State> state;
};

/// The window, the app-wide container and the current scene. It runs on the current `FrameLoop`.
class Engine {
public:
    struct Options {
        Display Output = Display::None;
        /// In pixels; a window shrinks to fit the screen.
        Vec2 Size{540, 1140};
        std::string Title;
        std::function<void(Container&)> InstallApp;
        /// The first one is loaded at once.
        std::vector<SceneDefinition> Scenes;
    };

    /// Throws when the first scene cannot start.
    Engine(Options options, Settings& settings, IClock& clock, IRandom& random);
    ~Engine();

    /// Steps in real time until the game quits, and answers the exit code.
    int Run();
    /// One frame, for a caller that keeps the time itself. It waits for pending jobs first, and throws when a scene
    /// cannot start.
    void Step();

    bool HasQuit() const;
    void SetFocus(bool focused);
    Container& SceneContainer() const;
    /// Makes every screen that waits for its first use, so that a test hears of every id missing from them at once.
    void MakeEveryScreen();
    /// The item that holds the scene.
    Node Canvas() const;
    QQuickWindow& Window() const;

private:
    class State;
    std::unique_ptr<State> state;
};

}  // namespace tessary
