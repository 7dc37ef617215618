import QtQuick
import Letterfield

// Every achievement, as rows of medals.
PopupFrame {
    id: popup

    objectName: "Popup/Achievements"
    card: card

    PopupCard {
        id: card

        anchors.verticalCenterOffset: 52
        width: Style.contentWidth
        padding: 14
        key: "BurgerMenu_Achievements"

        InfiniteList {
            id: list

            // How far the glow at an end has grown while the list is pulled past it.
            property real overDragTop: 0
            property real overDragBottom: 0

            objectName: "Popup/Achievements/AchievementListItem"
            width: parent.width
            height: Math.min(popup.height - 250, 910)
            row: AchievementRow { width: list.width }

            component EdgeGlow: Rectangle {
                width: parent.width
                radius: height / 2
                color: Style.fade(Style.blue, 0.25)
            }

            EdgeGlow { y: -height / 2; height: 70 * list.overDragTop }
            EdgeGlow { y: list.height - height / 2; height: 70 * list.overDragBottom }
        }
    }

    TapArea { objectName: "Popup/Achievements/ClickInterceptor"; anchors.fill: parent; visible: false }
}
