#pragma once

#include <filesystem>

#include "platform/engine/engine.h"
#include "platform/settings.h"

namespace tessary::app {

/// The defaults, then the data folder's settings.conf, then the environment.
Settings LoadSettings(const std::filesystem::path& dataFolder);

/// The game as the engine sees it: its app-wide bindings and its two scenes.
Engine::Options DescribeGame();

/// What outlives a change of scene.
void InstallApp(Container& container);
void InstallLoadingScene(Container& container);

struct MainSceneInstaller {
    void InstallBindings(Container& container) const;
};

}  // namespace tessary::app
