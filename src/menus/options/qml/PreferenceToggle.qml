import QtQuick
import Letterfield

// A switch of the options (ButtonOptionUserPreference). It swells as it comes on and dips as it goes off.
Toggle {
    id: toggle

    property alias active: active
    property alias desactive: desactive

    signal appeared()

    script: "ButtonOptionUserPreference"
    onVisibleChanged: if (visible) appeared()

    Timeline { id: active; Track { target: toggle; property: "scale"; keys: [[0, 1], [0.1, 1.1], [0.25, 1]] } }
    Timeline { id: desactive; Track { target: toggle; property: "scale"; keys: [[0, 1], [0.1, 0.92], [0.25, 1]] } }
}
