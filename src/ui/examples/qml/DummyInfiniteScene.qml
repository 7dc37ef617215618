import QtQuick
import Letterfield

// Two endless lists, with switches for their settings on the keys and on several fingers.
Rectangle {
    anchors.fill: parent
    color: Style.ink

    Rectangle { objectName: "DragImage"; x: Style.margin; y: 32; width: 48; height: 48; radius: 24 }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Style.margin
        width: 380
        height: 72
        lines: 2
        color: Style.white
        text: "Space: on/off · Return: drag\nShift: orientation · R: refresh"
    }
    Icon {
        id: star

        property Item targetRectTransform: star

        Scene.script: "YoyoScalerScript"
        x: parent.width - width - Style.margin
        y: 28
        name: "star"
        size: 56
    }
    DummyVisualList { objectName: "test1"; x: Style.margin; y: 112; width: parent.width / 2 - 26; height: parent.height - 132 }
    DummyVisualList { objectName: "test2"; x: parent.width / 2 + 6; y: 112; width: parent.width / 2 - 26; height: parent.height - 132 }

    // Each handler follows one finger, and takes nothing from the lists.
    Item {
        readonly property int count: [first, second, third, fourth, fifth, sixth].filter(finger => finger.active).length

        objectName: "Fingers"
        anchors.fill: parent

        PointHandler { id: first; acceptedDevices: PointerDevice.TouchScreen }
        PointHandler { id: second; acceptedDevices: PointerDevice.TouchScreen }
        PointHandler { id: third; acceptedDevices: PointerDevice.TouchScreen }
        PointHandler { id: fourth; acceptedDevices: PointerDevice.TouchScreen }
        PointHandler { id: fifth; acceptedDevices: PointerDevice.TouchScreen }
        PointHandler { id: sixth; acceptedDevices: PointerDevice.TouchScreen }
    }
}
