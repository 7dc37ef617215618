import QtQuick
import Letterfield

// Offers a rewarded video. While none is `available` it is grey and takes no tap, with a spinner for its play sign.
//   AdButton { objectName: "EndGame/DoubleStars"; text: "×2" }
TextButton {
    id: button

    property bool available: true

    script: "AdButtonScript"
    color: Style.video
    muted: !available
    tapArea.interactable: interactable && available
    glyph: available ? "play_circle_filled" : ""
    leadWidth: height * 0.56 + 8

    Spinner {
        x: button.leadX + button.height * 0.06
        anchors.verticalCenter: parent.verticalCenter
        visible: !button.available
        size: button.height * 0.44
    }
}
