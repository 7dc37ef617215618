import QtQuick
import Letterfield

// The lexical IQ and its four sub-scores. It is made when the popup opens.
Item {
    id: root

    property int iq
    // For each sub-score: type, score, today, total, progress and progressText.
    property var sections: []
    // From 0 to 1 while the number counts up and the bars fill.
    property real revealed: 0

    property alias backButton: card.closeButton
    property alias opening: opening
    property alias closing: closing

    objectName: "LexicalIQProfile"
    anchors.fill: parent

    PopupCard {
        id: card

        anchors.verticalCenterOffset: 14
        width: Style.contentWidth
        key: "SplashMenu_LexicalIQ"
        closeId: "LexicalIQProfile/BackButton"
        padding: 16
        spacing: Style.gap

        Item {
            width: parent.width
            height: 150

            Icon { x: 52; y: 4; name: "mascot-thinking"; size: 140 }
            Label {
                id: number

                objectName: "LexicalIQProfile/Total"
                x: 210
                width: 230
                height: 108
                size: 96
                color: Style.blue
                text: Math.round(80 + (root.iq - 80) * root.revealed)

                Sparkles { anchors.fill: parent; count: 4; size: 24 }
            }
            Label {
                x: number.x
                y: 100
                width: number.width
                height: 48
                lines: 2
                size: Style.textSmall
                color: Style.inkSoft
                key: "LexicalIQ_Description"
            }
        }
        Repeater {
            model: root.sections

            LexicalIQSection {
                required property var modelData

                width: card.width - 2 * card.padding
                section: modelData
                revealed: root.revealed
            }
        }
    }

    Timeline {
        id: opening

        Track { target: card; property: "opacity"; keys: [[0, 0], [0.15, 1]] }
        Track { target: card; property: "scale"; keys: [[0, 0.8], [0.32, 1, "OutBack"]] }
        Track { target: root; property: "revealed"; keys: [[0.2, 0], [1, 1, "OutCubic"]] }
        Track { target: number; property: "scale"; keys: [[0.9, 1], [1.02, 1.15, "OutQuad"], [1.25, 1]] }
        Cue { at: 0.95; sound: "star" }
    }
    Timeline {
        id: closing

        onPlayed: opening.stop()

        Track { target: card; property: "scale"; keys: [[0, 1], [0.2, 0.85, "InBack"]] }
    }
}
