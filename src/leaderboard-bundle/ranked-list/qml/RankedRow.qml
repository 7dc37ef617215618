import QtQuick
import Letterfield

// A row of a ranking (RankedRecyclerItemExposer). Its children go where the picture belongs.
//   RecyclerView { row: RankedRow { ProfilePicture { size: parent.width } } }
Item {
    id: row

    property int position
    // The player's row, or that of their team.
    property bool own: false
    property var topXIcons: ["medal-gold", "medal-silver", "medal-bronze"]
    property alias rankText: rankText
    property alias displayNameText: displayNameText
    property alias rewardsType1Text: firstReward.label
    property alias rewardsType2Text: secondReward.label
    property alias scoreText: scoreText
    default property alias picture: pictureSlot.data

    // Every text of the row: white on the own row's violet, black on the others' white.
    readonly property color textColor: own ? Style.white : "#000000"

    component Amount: Row {
        property alias icon: picture.name
        property alias label: amount
        property alias color: amount.color

        spacing: 3

        Icon { id: picture; size: 24 }
        Label { id: amount; height: picture.height; size: Style.textSmall }
    }

    height: 80

    Rectangle { y: 4; width: face.width; height: face.height; radius: face.radius; color: Style.lipOf(face.color) }
    Rectangle {
        id: face

        width: row.width
        height: row.height - 4
        radius: Style.panelRadius
        color: row.own ? "#8e50ff" : Style.white

        Icon { id: top3Icon; x: 6; anchors.verticalCenter: parent.verticalCenter; size: 58; name: row.topXIcons[row.position] ?? "" }
        // A disc on the medal, in the row's colour, keeps the rank readable.
        Rectangle { anchors.centerIn: rankText; width: 26; height: 26; radius: 13; color: face.color; visible: top3Icon.name }
        Label {
            id: rankText

            anchors.centerIn: top3Icon
            anchors.verticalCenterOffset: top3Icon.name ? 9 : 0
            width: 46
            size: top3Icon.name ? 19 : Style.textLarge
            color: row.textColor
        }
        Item { id: pictureSlot; x: 68; anchors.verticalCenter: parent.verticalCenter; width: 60; height: 60 }
        Label {
            id: displayNameText

            x: 140
            y: 8
            width: score.x - x - Style.gap
            height: 32
            size: 23
            color: row.textColor
            horizontalAlignment: Text.AlignLeft
            minimumPixelSize: Style.textSmall
            elide: Text.ElideRight
        }
        Amount { id: firstReward; x: displayNameText.x; y: 42; icon: "prestige"; color: row.textColor }
        Amount { id: secondReward; x: firstReward.x + 88; y: firstReward.y; icon: "coin"; color: firstReward.color }
        Rectangle {
            id: score

            x: parent.width - width - 14
            anchors.verticalCenter: parent.verticalCenter
            width: 120
            height: 44
            radius: height / 2
            color: row.own ? Style.lipOf(face.color) : Style.panel

            Icon { x: 6; anchors.verticalCenter: parent.verticalCenter; name: "star"; size: 34 }
            Label { id: scoreText; x: 42; width: parent.width - x - 10; height: parent.height; size: 23; color: row.textColor }
        }
    }
}
