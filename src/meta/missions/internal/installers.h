#pragma once

namespace tessary {
class Container;
}

// The parts of MissionsV2Installer. Each is defined beside the classes that it binds.
namespace tessary::meta {

void InstallMissionProgressSources(Container& container);
void InstallCrescentMoons(Container& container);
void InstallMissionIncrement(Container& container);
void InstallMissionPopups(Container& container);
void InstallEndGameMissionButton(Container& container);

}  // namespace tessary::meta
