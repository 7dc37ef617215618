import QtQuick
import Letterfield

PopupFrame {
    id: popup

    property int score: 0

    signal starChosen(int score)

    objectName: "Popup/Rate"
    card: card

    // A tap that misses a star must not count as leaving.
    TapArea { anchors.fill: card }

    PopupCard {
        id: card

        key: "RateApplication_Title"

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: ["mascot", "mascot-sad", "mascot-sad", "mascot-thinking", "mascot-happy", "mascot-happy"][popup.score]
            size: 150
        }
        Label { width: parent.width; key: "RateApplication_Text"; lines: 3; size: Style.textLarge }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6

            Repeater {
                model: 5

                TapArea {
                    id: star

                    required property int index
                    readonly property bool lit: index < popup.score

                    objectName: "Popup/Rate/Star" + (index + 1)
                    width: 76
                    height: 76
                    onClicked: {
                        Audio.play("star")
                        popup.starChosen(index + 1)
                    }

                    Icon {
                        name: star.lit ? "star" : "star-empty"
                        size: star.width
                        scale: star.lit ? 1 : 0.86

                        Behavior on scale {
                            NumberAnimation { duration: Style.smooth; easing.type: Easing.OutBack; easing.overshoot: 6 }
                        }
                    }
                }
            }
        }
        TextButton {
            objectName: "Popup/Rate/SubmitButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 280
            key: "RateApplication_Submit"
            muted: popup.score === 0
        }
    }
}
