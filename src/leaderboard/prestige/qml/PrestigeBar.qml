import QtQuick
import Letterfield

// The season's prestige steps (LeaderboardSeasonPrestigePointsProgressExposer). The bar is longer than its card, and
// scrolls to keep its tip in view.
Card {
    id: root

    property string seasonName
    property string valueText
    property real progress
    // The length of one prestige point; the marks and the bar's length follow it.
    property real homothesieFactor: 1.35
    property real contentWidth
    property alias rewardsContainer: marks
    property alias window: window
    property Component mark: Item {
        id: mark

        property alias text: caption.text
        property bool last
        property bool rewarded

        onRewardedChanged: if (rewarded && visible) pop.restart()

        Rectangle { x: -1.5; y: bar.y; width: 3; height: bar.height; color: Style.fade(Style.ink, 0.2) }
        Icon {
            id: gift

            x: -size / 2
            y: 2
            size: 56
            name: mark.rewarded ? "gift-open" : mark.last ? "gift-gold" : "gift-purple"

            Icon { x: 32; y: 30; name: "check"; size: 28; visible: mark.rewarded }
            NumberAnimation on scale { id: pop; running: false; from: 1.5; to: 1; duration: 450; easing.type: Easing.OutBack }
        }
        Label { id: caption; x: -width / 2; y: bar.y + bar.height + 6; size: 18; color: mark.rewarded ? Style.go : Style.inkSoft }
    }

    // The tip in the middle of the window, as far as the ends of the bar allow.
    function getFinalPosition(percent: real): real {
        return Math.max(0, Math.min(bar.width * percent - window.width / 2, bar.width - window.width))
    }

    function followTip() {
        scrollTo(getFinalPosition(progress))
    }

    function scrollTo(x: real) {
        window.contentX = x
    }

    height: 190
    visible: false
    onProgressChanged: followTip()
    onVisibleChanged: followTip()

    NumberAnimation on opacity { running: root.visible; from: 0; to: 1; duration: Style.smooth }

    Icon { id: emblem; x: 18; y: 12; name: "prestige"; size: 42 }
    Label {
        x: emblem.x + emblem.width + 8
        anchors.verticalCenter: emblem.verticalCenter
        width: 190
        key: "Leaderboard_Menu_Prestige"
        size: Style.textLarge
        horizontalAlignment: Text.AlignLeft
    }
    Label {
        x: parent.width - width - 24
        anchors.verticalCenter: emblem.verticalCenter
        width: 210
        text: root.seasonName.charAt(0).toUpperCase() + root.seasonName.slice(1)
        color: Style.inkSoft
        horizontalAlignment: Text.AlignRight
    }

    Flickable {
        id: window

        x: 20
        y: 58
        width: parent.width - 2 * x
        height: parent.height - y
        contentWidth: bar.width
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ProgressBar { id: bar; y: 64; width: root.contentWidth; height: 26; value: root.progress; fillColor: Style.video }
        Item { id: marks }
        Badge {
            x: Math.max(0, bar.width * root.progress - width / 2)
            anchors.verticalCenter: bar.verticalCenter
            color: Style.ink
            text: root.valueText
            visible: root.progress > 0 && root.progress < 1
        }
    }
}
