import QtQuick
import Letterfield

// A player's avatar in a ring (ProfilePictureContainerExposer). An id that is not an avatar's shows a silhouette.
//   ProfilePicture { size: 56; avatar: "Pets_01"; ring: 3; ringColor: Style.coin }
Rectangle {
    id: root

    property string avatar
    property bool loaded: true
    property real size: 64
    property real ring: 0
    property color ringColor: Style.white

    width: size
    height: size
    radius: size / 2
    color: ring > 0 ? ringColor : loaded ? "transparent" : Style.track

    Picture {
        anchors.centerIn: parent
        width: root.size - 2 * root.ring
        visible: root.loaded
        key: "avatars/" + root.avatar
        fallback: "avatars/unknown"
    }
    Spinner { anchors.centerIn: parent; visible: !root.loaded; size: root.size * 0.6; color: Style.inkFaint }
}
