import QtQuick
import Letterfield

// The mascot's message, centred on the zone that this item is laid over.
Item {
    id: box

    property alias text: message.text
    readonly property alias message: message
    readonly property alias gotIt: gotIt
    readonly property alias answers: answers
    readonly property alias confirm: confirm
    readonly property alias decline: decline
    readonly property alias opening: opening
    readonly property alias closing: closing

    visible: false

    Card {
        id: card

        anchors.centerIn: parent
        width: Math.min(Style.contentWidth - Style.margin, Math.max(box.width, 420))
        height: column.height + 48

        Column {
            id: column

            x: 24
            y: 24
            width: card.width - 2 * x
            spacing: 18

            Label {
                id: message

                x: mascot.x + mascot.width - column.x + 8
                width: column.width - x
                height: Math.max(72, implicitHeight)
                lines: 7
                size: 23
                fontSizeMode: Text.FixedSize
                wrapMode: Text.Wrap
            }
            TextButton {
                id: gotIt

                objectName: box.objectName + "/GotItButton"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: false
                height: 64
                key: "Foreground_GotIt"
            }

            Row {
                id: answers

                anchors.horizontalCenter: parent.horizontalCenter
                visible: false
                spacing: Style.gap

                TextButton {
                    id: decline

                    objectName: box.objectName + "/DeclineButton"
                    width: 180
                    height: 64
                    color: Style.panel
                    key: "Foreground_Decline"
                }
                TextButton {
                    id: confirm

                    objectName: box.objectName + "/ConfirmButton"
                    width: 180
                    height: 64
                    key: "Foreground_Confirm"
                }
            }
        }
        Icon {
            id: mascot

            x: 4
            y: -24
            name: "mascot-happy"
            size: 120
            transformOrigin: Item.Bottom
        }
    }

    Timeline {
        id: opening

        Cue { at: 0; sound: "popup-open" }
        Track { target: card; property: "opacity"; keys: [[0, 0], [0.15, 1]] }
        Track { target: card; property: "scale"; keys: [[0, 0.8], [0.3, 1, "OutBack"]] }
        Track { target: mascot; property: "scale"; keys: [[0.08, 0], [0.35, 1, "OutBack"]] }
    }
    Timeline {
        id: closing

        Track { target: card; property: "opacity"; keys: [[0, 1], [0.18, 0]] }
        Track { target: card; property: "scale"; keys: [[0, 1], [0.18, 0.85, "InQuad"]] }
    }
}
