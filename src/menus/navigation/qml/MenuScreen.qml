import QtQuick
import Letterfield

// The root of a full-screen menu. It follows the menu state by itself: it is visible while its menu takes part in a
// transition, takes input while it is open, and reports the end of its show animation. Children lie in the safe zone.
//   MenuScreen { menu: "ThemeMenu"; slides: true; ScreenHeader { key: "Themes_Title" } }
Item {
    id: screen

    // The name of a MenuType.
    required property string menu
    // A side menu slides in; the others only fade, because they bring their own entrance.
    property bool slides: false
    default property alias content: safeZone.data
    property alias animator: animator

    readonly property real slideDistance: slides ? 70 : 0

    Scene.script: "MenuScreenScript"
    anchors.fill: parent
    visible: false
    opacity: 0
    transform: Translate { id: offset }

    SafeZone { id: safeZone }

    Animator {
        id: animator

        initial: ["HiddenStart"]

        AnimatorState { name: "HiddenStart" }
        AnimatorState {
            name: "Show"; triggers: ["Show"]; next: "Shown"

            Track { target: screen; property: "opacity"; keys: [[0, 0], [0.1, 0], [0.35, 1]] }
            Track { target: offset; property: "x"; keys: [[0, screen.slideDistance], [0.35, 0, "OutCubic"]] }
        }
        AnimatorState { name: "Shown" }
        AnimatorState {
            name: "Hide"; triggers: ["Hide"]; next: "Hidden"

            Track { target: screen; property: "opacity"; keys: [[0, 1], [0.2, 0]] }
            Track { target: offset; property: "x"; keys: [[0, 0], [0.2, screen.slideDistance, "InQuad"]] }
        }
        AnimatorState { name: "Hidden" }
    }
}
