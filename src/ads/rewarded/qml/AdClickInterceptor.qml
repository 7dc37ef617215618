import QtQuick
import Letterfield

// Swallows taps while an ad runs. If the game is kept waiting for the ad or its result, a spinner says so.
TapArea {
    id: interceptor

    objectName: "Foreground/AdClickInterceptorRoot"
    anchors.fill: parent
    visible: false

    Rectangle {
        anchors.fill: parent
        color: Style.glass

        Spinner { anchors.centerIn: parent; size: 80 }

        NumberAnimation on opacity { running: interceptor.visible; from: 0; to: 1; duration: 600; easing.type: Easing.InQuart }
    }
}
