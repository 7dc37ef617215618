import QtQuick
import Letterfield

// One letter of a WordEntry. Its mask and its mark only show while the word is split.
Item {
    id: letter

    property var owner
    property int index
    // The name of a WordLetterState and of a WordLetterStatus.
    property string look: "Deactivated"
    property string status: "Revealed"

    readonly property bool split: owner.split && look !== "Deactivated"
    readonly property bool masked: split && (look === "Hidden" || look === "Invisible")
    readonly property bool golden: split && status === "Coin"
    readonly property bool moonlit: split && status === "CrescentMoon"
    readonly property real letterSize: owner.letterSize
    property real markPresence: 1
    property alias mark: mark

    x: owner.offset(index)
    width: owner.offset(index + 1) - x
    height: owner.height
    visible: look !== "InPool"

    Rectangle {
        anchors { fill: parent; margins: parent.height * 0.035 }
        radius: width * 0.24
        visible: letter.split
        color: letter.owner.hinted ? Style.fade(Style.white, 0.28)
             : !letter.masked ? Style.panel
             : letter.golden ? Style.lighten(Style.coin, 0.7)
             : letter.moonlit ? Qt.darker(Style.video, 1.6) : Style.track
    }
    Text {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: letter.masked ? -letter.height * 0.14 : 0
        text: !letter.masked ? letter.owner.word.charAt(letter.index) : letter.look === "Hidden" ? "_" : ""
        color: letter.masked && !letter.owner.hinted ? Style.inkSoft : letter.owner.textColor
        scale: letter.letterSize / font.pixelSize
        font { family: Style.font; bold: true; pixelSize: Math.ceil(letter.letterSize) }
    }
    // Once its letter shows, the mark makes room and waits above it.
    Icon {
        id: mark

        anchors.centerIn: parent
        anchors.verticalCenterOffset: letter.masked ? 0 : -letter.height * 0.62
        name: letter.moonlit ? "moon" : "coin"
        size: Math.round(letter.height * 0.68)
        opacity: letter.golden || letter.moonlit ? letter.markPresence : 0

        Behavior on anchors.verticalCenterOffset {
            enabled: letter.owner.appearance > 0
            NumberAnimation { duration: 160; easing.type: Easing.OutBack }
        }
    }
}
