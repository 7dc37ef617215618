import QtQuick
import Letterfield

// An emoji, for avatars and small icons.
//   Emoji { text: "🦊"; size: 56 }
Text {
    property real size: 40

    font.family: Style.emojiFont
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
