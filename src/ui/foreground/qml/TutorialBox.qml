import QtQuick
import Letterfield

// The mascot's message, centred on the zone that this item is laid over.
Item {
    id: box

    property alias text: message.text
    // "", "GotIt" or "ConfirmDecline".
    property string buttons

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
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: box.buttons !== ""
                spacing: Style.gap

                TextButton {
                    objectName: box.objectName + "/GotItButton"
                    visible: box.buttons === "GotIt"
                    height: 64
                    key: "Foreground_GotIt"
                }
                TextButton {
                    objectName: box.objectName + "/DeclineButton"
                    visible: box.buttons === "ConfirmDecline"
                    width: 180
                    height: 64
                    color: Style.panel
                    key: "Foreground_Decline"
                }
                TextButton {
                    objectName: box.objectName + "/ConfirmButton"
                    visible: box.buttons === "ConfirmDecline"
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
        objectName: box.objectName + "/Opening"

        Cue { at: 0; sound: "popup-open" }
        Track { target: card; property: "opacity"; keys: [[0, 0], [0.15, 1]] }
        Track { target: card; property: "scale"; keys: [[0, 0.8], [0.3, 1, "OutBack"]] }
        Track { target: mascot; property: "scale"; keys: [[0.08, 0], [0.35, 1, "OutBack"]] }
    }
    Timeline {
        objectName: box.objectName + "/Closing"

        Track { target: card; property: "opacity"; keys: [[0, 1], [0.18, 0]] }
        Track { target: card; property: "scale"; keys: [[0, 1], [0.18, 0.85, "InQuad"]] }
    }
}
