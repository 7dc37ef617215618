import QtQuick
import Letterfield

// How far today's mission has gone.
DailyMissionPopup {
    objectName: "Popup/DailyMissionCurrentState"
    key: "Missions_Popup_Title"
}
