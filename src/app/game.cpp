/*
 * Gathers the settings in layers and describes the game to the engine, which calls the installers
 * named here.
 */
#include "app/game.h"

#include <fstream>
#include <sstream>

#include "app/build_info.h"

namespace tessary::app {

Settings LoadSettings(const std::filesystem::path& dataFolder) {
    Settings settings;
    settings.DataFolder = dataFolder;
    // Goes from the executable up two levels: /opt/game/bin/play gives /opt/game/assets.
    settings.AssetsFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
    settings.Version = Version;
    settings.Merge(DefaultSettings);
    std::ostringstream overrides;
    // If the file is missing nothing is copied, and the empty text leaves the defaults as they
    // are.
    overrides << std::ifstream(dataFolder / "settings.conf").rdbuf();
    settings.Merge(overrides.str());
    settings.MergeEnvironment();
    return settings;
}

Engine::Options DescribeGame() {
    return {
        .Title = "Letterfield",
        .InstallApp = InstallApp,
        .Scenes = {{"LoadingScene", InstallLoadingScene},
                   {"MainScene", [](Container& container) { container.Install<MainSceneInstaller>(); }}},
    };
}

}  // namespace tessary::app
