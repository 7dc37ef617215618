import QtQuick
import Letterfield

// Opens the daily mission from the end-of-level menu, and counts down to its end.
Item {
    property alias icon: picture.name

    objectName: "EndGameMenu/Missions/Root"
    anchors.fill: parent
    visible: false

    Item { objectName: "EndGameMenu/Mission/TutorialZone"; anchors.fill: parent }
    ThickButton {
        objectName: "EndGameMenu/Missions/Button"
        width: parent.width
        height: parent.height - 18
        radius: 26

        Icon { id: picture; anchors.horizontalCenter: parent.horizontalCenter; y: 8; size: 56 }
        Label {
            objectName: "EndGameMenu/Missions/Text"
            x: 6
            y: 64
            width: parent.width - 12
            height: 26
            size: 18
            key: "EndGame_Missions_Button"
        }
    }
    Badge {
        objectName: "EndGameMenu/Missions/Timer/Root"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        maximumWidth: parent.width - 16
        label.objectName: "EndGameMenu/Missions/Timer/Text"
        color: Style.video
    }
}
