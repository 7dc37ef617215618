import QtQuick
import Letterfield

// The mascot's message, with a button for each key that is given. TutorialMessageZoneExposer shows and hides it.
// Put it inside `Foreground`, above the dimming. The buttons are "<objectName>/Button" and ".../SecondButton".
Card {
    id: zone

    // A word may be coloured: "<color=#2479FF>TREE</color>".
    property string text
    property string buttonKey
    property string secondButtonKey
    property alias button: button
    property alias secondButton: secondButton

    anchors.horizontalCenter: parent.horizontalCenter
    y: (parent.height - height) / 2
    width: Style.contentWidth - Style.margin
    height: column.height + 2 * column.y
    visible: false
    opacity: 0

    Column {
        id: column

        x: 24
        y: buttonKey ? 24 : 16
        width: zone.width - 2 * x
        spacing: 18

        Label {
            id: message

            x: mascot.x + mascot.width - column.x + 8
            width: column.width - x
            height: Math.max(72, implicitHeight)
            markup: zone.text.replace(/<color=(#\w+)>(.*?)<\/color>/g, '<font color="$1">$2</font>')
            lines: 7
            size: 23
            fontSizeMode: Text.FixedSize
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: zone.buttonKey !== ""
            spacing: Style.gap

            TextButton {
                id: button

                objectName: zone.objectName + "/Button"
                height: 64
                maximumWidth: secondButton.visible ? 206 : 400
                key: zone.buttonKey
                color: secondButton.visible ? Style.track : Style.go
            }
            TextButton {
                id: secondButton

                objectName: zone.objectName + "/SecondButton"
                visible: key !== ""
                height: 64
                maximumWidth: 206
                key: zone.secondButtonKey
                muted: !interactable
            }
        }
    }
    Icon { id: mascot; x: 4; y: -24; name: "mascot-happy"; size: 120 }
}
