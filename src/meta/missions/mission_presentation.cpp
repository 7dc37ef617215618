/*
 * Stores a flag that says whether the running mission's popup has been opened over a level. A new
 * mission clears it and such an opening sets it; a mission loaded at start leaves it alone.
 */
#include "meta/missions/mission_presentation.h"

#include "meta/missions/missions_user_pref_keys.h"
#include "platform/storage/preference_store.h"

namespace tessary::meta {

void InGameDailyMissionPresentationPopupController::InitializeController() {
    const auto renewed =
        updates->Where([](const MissionV2Update& update) { return update.UpdateType == MissionV2UpdateType::Renew; });
    // Opening the same popup from another menu does not count.
    const auto seenInGame = popupStates->Where([](const menus::PopupState& popup) {
        return popup.IsOpened(menus::PopupType::DailyMissionCurrentState) &&
               popup.OriginMenu == menus::MenuType::InGameMenu;
    });
    Merge(renewed.To(false), seenInGame.To(true)).Subscribe(SetMissionPresentationsShown).AddTo(Disposable);
}

void InGameDailyMissionPresentationPopupController::SetMissionPresentationsShown(bool shown) {
    PrefsHelper::SetAndSaveBool(MissionsUserPrefKeys::PresentationShownKey, shown);
}

}  // namespace tessary::meta
