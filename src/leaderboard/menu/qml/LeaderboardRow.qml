import QtQuick
import Letterfield

// A player in the ranking. Only the player's own row can be tapped: it leads to the profile.
RankedRow {
    id: row

    property alias profilePicture: picture
    property alias button: button

    ProfilePicture { id: picture; size: parent.width; ring: row.own ? 3 : 0 }
    FeedbackButton { id: button; objectName: "LeaderboardMenu/OwnRow"; parent: row; anchors.fill: parent; visible: row.own }
}
