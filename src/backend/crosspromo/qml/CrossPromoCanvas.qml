import QtQuick
import Letterfield

// A promotion above every screen. Its sizes come from the server, in the units of the 1024-wide square picture.
Item {
    id: overlay

    property url picture
    property real closeSize: 40
    property real closeMargin: 30
    property color circleColor: "white"
    property color iconColor: "black"

    readonly property real side: Math.min(width, height)
    readonly property real unit: side / 1024
    readonly property real smallestTarget: 56

    objectName: "CrossPromoCanvas"
    anchors.fill: parent

    NumberAnimation on opacity { from: 0; to: 1; duration: 200 }

    Scrim { }

    TapArea {
        objectName: "CrossPromoImage"
        anchors.centerIn: parent
        width: overlay.side
        height: overlay.side

        Image { anchors.fill: parent; source: overlay.picture; mipmap: true }

        NumberAnimation on scale { from: 0.8; to: 1; duration: Style.smooth; easing.type: Easing.OutBack }
    }

    SafeZone {
        objectName: "CrossPromoSafeArea"
        aboveBanner: false

        TapArea {
            objectName: "CrossPromoCloseButton"
            anchors.right: parent.right
            // In the corner, below the coin counter that the foreground keeps there.
            y: Style.headerHeight - Style.margin
            width: Math.max(overlay.smallestTarget, (overlay.closeSize + overlay.closeMargin) * overlay.unit)
            height: width
            visible: false
            opacity: visible ? 1 : 0

            Behavior on opacity { NumberAnimation { duration: Style.smooth } }

            Rectangle {
                objectName: "CrossPromoCloseCircle"
                anchors.centerIn: parent
                width: overlay.closeSize * overlay.unit
                height: width
                radius: width / 2
                color: overlay.circleColor

                Glyph {
                    objectName: "CrossPromoCloseIcon"
                    anchors.centerIn: parent
                    name: "close"
                    size: Math.max(1, parent.width * 0.7)
                    color: overlay.iconColor
                }
            }
        }
    }

    Component.onCompleted: Audio.play("popup-open")
}
