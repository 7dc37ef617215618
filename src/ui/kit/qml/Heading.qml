import QtQuick
import Letterfield

// A large white title with a drop shadow, which reads on any landscape.
//   Heading { width: 480; key: "EndGame_Splendid"; size: Style.textHero }
Label {
    id: heading

    size: Style.textTitle
    color: Style.white

    Label {
        z: -1
        y: Math.max(2, heading.size / 14)
        width: heading.width
        height: heading.height
        text: heading.text
        size: heading.size
        lines: heading.lines
        horizontalAlignment: heading.horizontalAlignment
        color: "#590e1430"
        echo: true
    }
}
