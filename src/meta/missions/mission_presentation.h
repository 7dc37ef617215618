#pragma once

#include "framework/core/controller.h"
#include "menus/popups/popup_state.h"
#include "meta/missions/running_mission.h"

namespace tessary::meta {

/// Opens the daily mission's popup over a level. A level never does so by itself: raise it through its `Subject`.
struct WantToShowDailyMissionCurrentStateFromInGame {};

/// Remembers whether the player has seen the running mission's popup from a level.
class InGameDailyMissionPresentationPopupController final : public AbstractController {
public:
    static void SetMissionPresentationsShown(bool shown);

private:
    void InitializeController() override;

    Inject<IObservable<MissionV2Update>> updates;
    Inject<IObservable<menus::PopupState>> popupStates;
};

}  // namespace tessary::meta
