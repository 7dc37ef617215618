import QtQuick
import Letterfield

Item {
    anchors.fill: parent

    // Already there from the loading scene, so it fades out with the menu but not in.
    TileLogo {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Stage.height * 0.17
        opacity: screen.hasOpened ? screen.opacity : 1
        visible: opacity > 0
    }

    MenuScreen {
        id: screen

        property bool hasOpened: false

        menu: "LoadingMenu"
        onOpacityChanged: if (opacity === 1) hasOpened = true

        Card {
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height * 0.78
            width: 400
            height: 60
            radius: height / 2
            visible: !problem.visible

            Icon {
                x: bar.x + bar.width * bar.value - width / 2
                y: -height + 6 - 8 * Math.abs(Math.sin(bar.value * 8 * Math.PI))
                name: "mascot-happy"
                size: 96
            }
            ProgressBar {
                id: bar

                objectName: "LoadingMenu/ProgressBar/Text"
                anchors.fill: parent
                anchors.margins: 11
            }
        }

        Card {
            id: problem

            property string fileName

            // The text table may be the very file that is missing.
            function textOr(key: string, english: string): string {
                return Texts.table ? Texts.get(key) : english
            }

            objectName: "LoadingMenu/Problem"
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height * 0.5
            width: 470
            height: explanation.height + 110
            visible: fileName !== ""

            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                y: -76
                name: "mascot-sad"
                size: 140
            }
            Column {
                id: explanation

                x: 28
                y: 76
                width: parent.width - 2 * x
                spacing: 16

                Label {
                    width: parent.width
                    text: problem.textOr("Loading_Problem_Title", "The game can't start")
                    size: Style.textTitle
                }
                Label {
                    width: parent.width
                    text: problem.textOr("Loading_Problem_Text", "This file is missing or damaged. Your progress is safe: please update or repair the game.")
                    lines: 5
                    color: Style.inkSoft
                }
                Panel {
                    width: parent.width
                    height: Style.target

                    Label {
                        anchors.fill: parent
                        anchors.margins: Style.gap
                        text: problem.fileName
                        color: Style.alert
                    }
                }
            }
        }

        Timeline {
            objectName: "LoadingMenu/ProgressBarTimeline"

            Track { target: bar; property: "value"; keys: [[0, 0], [0.5, 1, "Linear"]] }
        }
    }
}
