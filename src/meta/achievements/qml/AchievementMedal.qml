import QtQuick
import Letterfield

// One tier: a locked medal over its progress, then a medal over a collect button, then a medal over what it was for.
Item {
    id: medal

    property string metal
    property color tint
    property string description
    // The days to attend; empty for the other kinds.
    property string attendance
    property int coins
    property alias bar: bar
    // Both go from 0 to 1: the lock gives way to the medal, and the collect button comes in.
    property real unlocked: 0
    property real offered: 0
    property bool collected: false
    property alias collectButton: collectButton
    // Its bar's text is longer than a 28-high bar has room for, as German play times are ("4 Min. 33 Sek./1 Std."):
    // the row then gives all its bars two lines.
    readonly property bool crowded: metrics.advanceWidth > bar.width - 28 - 4
    property bool twoLines: crowded

    function celebrate() {
        confetti.play()
        Audio.play("unlock")
    }

    height: 142

    Item {
        id: picture

        anchors.horizontalCenter: parent.horizontalCenter
        y: 4
        width: 80
        height: width
        scale: 1 + 0.3 * Math.sin(Math.PI * medal.unlocked)

        Icon { name: "medal-empty"; size: picture.width; opacity: 1 - medal.unlocked }
        Icon { x: 50; y: 46; name: "lock"; size: 32; opacity: 1 - medal.unlocked }
        Icon { name: "medal-" + medal.metal; size: picture.width; opacity: medal.unlocked }
        Icon { x: 50; y: 46; name: "check"; size: 32; visible: medal.collected; scale: 1 - medal.offered }
        Badge { x: 26 - width; y: 46; color: medal.tint; text: medal.attendance; visible: text !== "" }
        Sparkles { anchors.fill: parent; count: 4; size: 22; visible: collectButton.interactable }
        Burst { id: confetti; anchors.centerIn: parent; count: 20; radius: 90 }
    }

    Item {
        x: 5
        y: 86
        width: medal.width - 2 * x
        height: 50

        ProgressBar {
            id: bar

            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: lines > 1 ? implicitHeight : 28
            lines: medal.twoLines ? 2 : 1
            fillColor: medal.tint
            opacity: 1 - medal.offered
            visible: !medal.collected && opacity > 0
        }
        Label {
            anchors.fill: parent
            lines: 2
            size: Style.textSmall
            color: Style.inkSoft
            text: medal.description
            opacity: 1 - medal.offered
            visible: medal.collected
        }
        TextMetrics {
            id: metrics

            font.family: Style.font
            font.bold: true
            font.pixelSize: Style.textSmall
            text: bar.text
        }
        TextButton {
            id: collectButton

            objectName: "AchievementCollectButton"
            anchors.fill: parent
            icon: "coin"
            text: "+" + medal.coins
            textSize: 22
            opacity: medal.offered
            visible: opacity > 0
            interactable: medal.offered === 1
        }
    }
}
