import QtQuick
import Letterfield

// The first scene. It ends on the picture that LoadingMenu starts with.
Item {
    anchors.fill: parent

    Picture {
        objectName: "Loading/Background"
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
    }
    TileLogo {
        id: logo

        anchors.horizontalCenter: parent.horizontalCenter
        y: Stage.height * 0.17
        reveal: 0
    }
    Timeline {
        objectName: "Loading/Timeline"

        Track { target: logo; property: "reveal"; keys: [[0, 0], [0.9, 1, "Linear"]] }
    }
}
