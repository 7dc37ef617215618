import QtQuick
import Letterfield

// The first scene. It ends on the picture that LoadingMenu starts with.
Item {
    anchors.fill: parent

    // Where the main scene's landscape will be, so that nothing moves when it takes over.
    Landscape {
        objectName: "Loading/Background"
        anchors.fill: parent
    }
    // Made while the landscape is drawn on another thread.
    Loader {
        id: logo

        objectName: "Loading/Logo"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Stage.height * 0.17
        active: false
        sourceComponent: TileLogo { reveal: 0 }
    }
    Timeline {
        objectName: "Loading/Timeline"

        Track { target: logo.item; property: "reveal"; keys: [[0, 0], [0.9, 1, "Linear"]] }
    }
}
