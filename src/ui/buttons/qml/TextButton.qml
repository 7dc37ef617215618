import QtQuick
import Letterfield

// A pill with a caption, led by an `icon` or a `glyph` if one is named. It grows with its text unless given a width.
//   TextButton { objectName: "Home/Play"; key: "Home_Play"; color: Style.go; height: 100; outlined: true }
ThickButton {
    id: button

    property alias key: caption.key
    property alias text: caption.text
    property alias label: caption
    property alias textSize: caption.size
    property alias icon: picture.name
    property alias glyph: symbol.name
    property real maximumWidth: 440
    // Room for something else in front of the caption.
    property real leadWidth: icon || glyph ? height * 0.56 + 8 : 0
    readonly property real leadX: caption.x - leadWidth
    // Room for something else after the caption, so that the three stay centred together.
    property real trailWidth: 0
    readonly property real trailX: caption.x + caption.width
    readonly property real sidePadding: height * 0.32

    script: "FeedbackTextButtonScript"
    implicitWidth: Math.min(maximumWidth, Math.max(2.4 * height, leadWidth + caption.naturalWidth + trailWidth + 3 * sidePadding))
    implicitHeight: 72
    color: Style.go
    lip: height > 84 ? 8 : Style.lip

    Icon {
        id: picture

        x: button.leadX
        anchors.verticalCenter: parent.verticalCenter
        size: button.height * 0.56
    }
    Glyph {
        id: symbol

        anchors.centerIn: picture
        size: button.height * 0.5
        color: button.textColor
    }
    MeasuredLabel {
        id: caption

        x: (button.width - width + button.leadWidth - button.trailWidth) / 2
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(naturalWidth, button.width - button.leadWidth - button.trailWidth - 2 * button.sidePadding)
        size: Math.max(20, Math.round(button.height * 0.37))
        color: button.textColor
        raised: !Style.isPale(button.faceColor)
    }
}
