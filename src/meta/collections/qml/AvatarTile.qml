import QtQuick
import Letterfield

// One avatar of the list: grey with its fragments until it is complete, then in colour and ready to be chosen.
FeedbackButton {
    id: tile

    property string avatar
    property alias bar: bar
    // NotStarted, Started, Completed or Selected.
    property string visualState: "NotStarted"

    readonly property bool selected: visualState === "Selected"
    readonly property bool owned: selected || visualState === "Completed"
    readonly property bool locked: visualState === "NotStarted"

    function bump() {
        swell.restart()
    }

    objectName: "Avatar/" + avatar
    width: 100
    height: 116
    interactable: visualState === "Completed"

    Rectangle {
        id: selectedCircle

        anchors.centerIn: picture
        width: picture.width + 16
        height: width
        radius: width / 2
        visible: tile.selected
        border.width: 5
        border.color: Style.go

        SequentialAnimation {
            id: swell

            NumberAnimation { target: selectedCircle; property: "scale"; to: 1.2; duration: 100 }
            NumberAnimation { target: selectedCircle; property: "scale"; to: 1; duration: 100 }
        }
    }
    Picture {
        id: picture

        x: 4
        y: 4
        width: 92
        key: (tile.owned ? "avatars/" : "grey/avatars/") + tile.avatar
        opacity: tile.locked ? 0.55 : 1
    }
    Rectangle {
        x: tile.width - width
        width: 32
        height: width
        radius: width / 2
        visible: tile.locked
        color: Style.inkSoft
        border.width: 2
        border.color: Style.white

        Glyph { anchors.centerIn: parent; name: "lock"; size: 18; color: Style.white }
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 84
        width: tile.owned ? height : 84
        height: 32
        radius: height / 2

        ProgressBar {
            id: bar

            anchors.fill: parent
            anchors.margins: 3
            visible: !tile.owned
            fillColor: Style.orange
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: 3
            radius: width / 2
            visible: tile.owned
            color: tile.selected ? Style.go : Style.blue

            Glyph { anchors.centerIn: parent; name: "check"; size: 20; color: Style.white }
        }
    }
}
