import QtQuick
import Letterfield

// A goal and its progress. Once it is reached, the bar gives way to an invitation to collect.
Item {
    id: shortcut

    property alias icon: symbol.name
    property alias description: description.text
    property alias progress: bar.value
    property alias progressText: bar.text
    property alias button: button

    width: 400
    height: 100

    ThickButton {
        id: button

        anchors.fill: parent
        radius: Style.cardRadius
        opacity: shortcut.progress < 1 ? 0.5 : 1
    }
    Icon { id: symbol; x: 16; y: 14; size: 64 }
    Label { id: description; x: 92; y: 10; width: shortcut.width - x - 16; height: 32 }
    ProgressBar { id: bar; x: description.x; y: 48; width: description.width; visible: value < 1 }
    Badge { anchors.centerIn: bar; color: Style.go; key: "Achievements_Collect"; visible: !bar.visible; pulsing: true }
}
