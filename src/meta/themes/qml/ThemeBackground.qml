import QtQuick
import Letterfield

// The current theme, behind every menu. The second landscape fades in over the first when the theme changes.
Item {
    anchors.fill: parent

    Landscape { objectName: "Background/BackgroundImage"; anchors.fill: parent }
    Landscape { objectName: "Background/NewBackgroundImage"; anchors.fill: parent; visible: false }
    Item {
        id: canvas

        // What moves over a landscape, by the landscape's key followed by "_content". Most have nothing.
        readonly property var contents: ({
            "themes/theme-09_content": snowfall,
            "themes/theme-10_content": snowfall,
            "themes/theme-11_content": snowfall,
            "themes/theme-21_content": snowfall,
            "themes/theme-22_content": snowfall,
            "themes/theme-23_content": snowfall
        })

        function makeContent(key: string): Item {
            const content = contents[key]
            return content ? content.createObject(canvas) : null
        }

        objectName: "Background/Canvas"
        anchors.fill: parent

        Component { id: snowfall; ThemeSnowfall { anchors.fill: parent } }
    }
    Rectangle { objectName: "MenusGrayBackground/GreenBackground"; anchors.fill: parent; visible: false; color: "#00ff00" }
}
