import QtQuick
import Letterfield

// The player's picture and name above the avatar collection. It stays invisible until the profile has loaded.
MenuScreen {
    menu: "ProfileMenu"

    Item {
        id: content

        objectName: "ProfileMenu/Content/CanvasGroup"
        anchors.fill: parent

        ScreenHeader { backId: "ProfileMenu/BackButton"; key: "Profile_Title" }
        AvatarList {
            anchors.fill: parent
            anchors.topMargin: user.y + user.height + Style.margin
            transform: Translate { id: listOffset }
        }
        TapArea {
            objectName: "ProfileMenu/LeaveName"
            anchors.fill: parent
            visible: name.editing
            onClicked: name.endEdit(false)
        }
        Card {
            id: user

            anchors.horizontalCenter: parent.horizontalCenter
            y: Style.headerHeight + 6
            height: 156

            ProfilePicture {
                id: picture

                objectName: "ProfileMenu/Picture"
                x: 18
                anchors.verticalCenter: parent.verticalCenter
                size: 124
                ring: 6
                ringColor: Style.coin

                Burst { id: sparks; anchors.centerIn: parent; icon: "sparkle"; count: 10; radius: 110; fall: 0 }
            }
            Label { x: name.x + 8; y: 24; key: "Profile_Name_Label"; size: 19; color: Style.inkSoft }
            NameField { id: name; objectName: "ProfileMenu/Name"; x: 156; y: 54; width: 258; height: 64 }
            RoundButton {
                id: edit

                objectName: "ProfileMenu/EditNameButton"
                x: name.x + name.width + Style.gap
                anchors.verticalCenter: name.verticalCenter
                visible: !name.editing
                glyph: "edit"
                color: Style.blue
            }
            RoundButton {
                objectName: "ProfileMenu/SubmitNameButton"
                anchors.fill: edit
                visible: name.editing
                glyph: "check"
                color: Style.go
                tapArea.onClicked: name.endEdit(true)
            }
        }
    }

    Timeline {
        objectName: "ProfileMenu/OpenMenu"

        Cue { at: 0; sound: "whoosh" }
        Track { target: content; property: "opacity"; keys: [[0, 0], [0.2, 1]] }
        Track { target: user; property: "scale"; keys: [[0, 0.8], [0.35, 1, "OutBack"]] }
        Track { target: listOffset; property: "y"; keys: [[0, 160], [0.4, 0, "OutCubic"]] }
    }
    Timeline {
        objectName: "ProfileMenu/CloseMenu"

        Track { target: content; property: "opacity"; keys: [[0, 1], [0.2, 0]] }
        Track { target: listOffset; property: "y"; keys: [[0, 0], [0.2, 80, "InQuad"]] }
    }
    Timeline {
        objectName: "ProfileMenu/NameChanged"

        Cue { at: 0; sound: "right-answer" }
        Track { target: name; property: "scale"; keys: [[0, 1], [0.12, 1.08], [0.35, 1, "OutBack"]] }
    }
    Timeline {
        objectName: "ProfileMenu/PictureChanged"

        Cue { at: 0; sound: "unlock" }
        Track { target: picture; property: "scale"; keys: [[0, 0.7], [0.4, 1, "OutBack"]] }
        Track { target: sparks; property: "progress"; keys: [[0, 0], [0.8, 1, "Linear"]] }
    }
}
