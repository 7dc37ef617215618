/*
 * Registers the parts of the daily mission with the dependency container: its controllers, the
 * view script, and the popups and other pieces that have install functions of their own.
 */
#include "meta/missions/missions_installer.h"

#include "meta/missions/internal/installers.h"
#include "meta/missions/internal/mission_view.h"
#include "meta/missions/missions_progression.h"

namespace tessary::meta {

void MissionsV2Installer::InstallBindings(Container& container) const {
    BindController<MissionsV2ProgressionController, ICrescentMoonsMission>(container);
    BindController<MissionsV2ConfigurationController>(container);
    BindScript<InGameRewardsMissionSectionExposer>(container);
    InstallMissionProgressSources(container);
    InstallCrescentMoons(container);
    InstallMissionIncrement(container);
    InstallMissionPopups(container);
    InstallEndGameMissionButton(container);
}

}  // namespace tessary::meta
