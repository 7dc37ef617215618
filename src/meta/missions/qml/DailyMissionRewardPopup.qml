import QtQuick
import Letterfield

// A step of today's mission reached, with its reward to collect.
DailyMissionPopup {
    objectName: "Popup/DailyMissionRewardCollection"
    key: "Missions_Popup_StepReached"
    mascot: "mascot-happy"
}
