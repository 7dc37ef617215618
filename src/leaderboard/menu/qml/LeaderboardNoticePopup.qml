import QtQuick
import Letterfield

// A piece of news about the leaderboard, closed by a tap anywhere. Its texts are "<texts>_Title" and "<texts>_Text".
PopupFrame {
    id: popup

    required property string texts
    property alias icon: picture.name

    card: card

    PopupCard {
        id: card

        key: popup.texts + "_Title"

        Icon { id: picture; anchors.horizontalCenter: parent.horizontalCenter; size: 170 }
        Label { width: parent.width; key: popup.texts + "_Text"; lines: 4; size: 23 }
    }
}
