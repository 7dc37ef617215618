import QtQuick
import Letterfield

// A question's place on the progress bar: its number, then a cross or a check.
Rectangle {
    id: marker

    property int number
    property bool current
    // The name of a QuizCheckMarkerState.
    property string status: "Blank"

    component Stamp: Rectangle {
        id: stamp

        property string glyph
        property bool shown

        anchors.fill: parent
        radius: width / 2
        scale: 0
        onShownChanged: {
            grow.running = shown
            shrink.running = !shown
        }

        Glyph { anchors.centerIn: parent; name: stamp.glyph; size: 34; color: Style.white }
        SequentialAnimation {
            id: grow

            NumberAnimation { target: stamp; property: "scale"; to: 1.5; duration: 200; easing.type: Easing.OutCubic }
            NumberAnimation { target: stamp; property: "scale"; to: 1; duration: 200; easing.type: Easing.InOutCubic }
        }
        NumberAnimation { id: shrink; target: stamp; property: "scale"; to: 0; duration: 400 }
    }

    objectName: "QuizMenu/Marker"
    width: 48
    height: 48
    radius: width / 2
    color: current ? Style.blue : Style.track
    onStatusChanged: if (status === "Checked") glow.play()

    Behavior on color { ColorAnimation { duration: Style.smooth } }

    Label { anchors.centerIn: parent; text: marker.number; color: marker.current ? Style.white : Style.inkSoft }
    Stamp { glyph: "close"; color: Style.alert; shown: marker.status === "Crossed" }
    Stamp { glyph: "check"; color: Style.go; shown: marker.status === "Checked" }
    Burst { id: glow; anchors.centerIn: parent; icon: "sparkle"; count: 8; radius: 70; fall: 0; duration: 900 }
}
