import QtQuick
import Letterfield

// Between the words and the grid: the stars of this level, the word being traced, and shortcuts to other screens.
Item {
    property alias starCounter: stars

    height: 60

    StarCounter { id: stars; anchors.verticalCenter: parent.verticalCenter }

    Row {
        anchors.right: parent.right
        spacing: 8

        RoundButton {
            id: box

            objectName: "InGame/Header/Box"
            icon: "wheel"
            visible: false

            SequentialAnimation {
                running: box.visible
                loops: Animation.Infinite

                NumberAnimation { target: box.iconItem; property: "rotation"; to: 14; duration: 90 }
                NumberAnimation { target: box.iconItem; property: "rotation"; to: 0; duration: 700; easing.type: Easing.OutElastic }
                PauseAnimation { duration: 2400 }
            }
        }
        RoundButton { objectName: "InGame/Header/SplashUnlockThemeAvailableInGameButton"; icon: "palette"; visible: false }
        RoundButton {
            id: leaderboard

            objectName: "InGame/HeaderZone/LeaderboardButton"
            icon: "trophy"
            visible: false

            NumberAnimation on scale { running: leaderboard.visible; from: 0; to: 1; duration: 300; easing.type: Easing.OutBack }
        }
    }

    Rectangle {
        id: preview

        property alias text: word.text

        objectName: "InGame/WordPreview"
        anchors.centerIn: parent
        width: Math.max(height, word.width + 36)
        height: 52
        radius: height / 2
        border.color: Style.white
        border.width: 3
        visible: text !== ""
        onTextChanged: pop.restart()

        NumberAnimation { id: pop; target: preview; property: "scale"; from: 1.08; to: 1; duration: Style.quick }
        MeasuredLabel {
            id: word

            anchors.centerIn: parent
            width: Math.min(naturalWidth, 224)
            size: 29
            color: Style.white
            raised: true
        }
    }
}
