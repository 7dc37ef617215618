import QtQuick
import Letterfield

// A `MenuRow` that leads somewhere.
FeedbackButton {
    id: button

    property alias glyph: row.glyph
    property alias tint: row.tint
    property alias key: row.key
    default property alias trailing: row.trailing

    width: parent.width
    height: row.implicitHeight

    content: [
        Panel { anchors.fill: parent; color: button.sink > 0 ? Style.track : Style.panel },
        MenuRow { id: row; anchors.fill: parent }
    ]
}
