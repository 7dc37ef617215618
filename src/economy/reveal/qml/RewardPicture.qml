import QtQuick
import Letterfield

// A picture by its key, or an emoji.
Item {
    id: picture

    property string source

    readonly property bool isEmoji: source.charCodeAt(0) > 127

    Picture {
        anchors.fill: parent
        key: picture.isEmoji ? "" : picture.source
        fallback: key ? "fragment" : ""
    }
    Emoji {
        anchors.centerIn: parent
        text: picture.isEmoji ? picture.source : ""
        size: picture.width * 0.78
    }
}
