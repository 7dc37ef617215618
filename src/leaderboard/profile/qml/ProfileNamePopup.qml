import QtQuick
import Letterfield

// Asks a new player for a name, with the promise of the welcome pack.
Item {
    id: popup

    property bool saving: false
    property alias field: field
    property alias lengthRule: lengthRule
    property alias invalidName: invalidName
    property alias saveButton: saveButton
    property alias refusal: refusal

    objectName: "ProfileNamePopup"
    anchors.fill: parent

    PopupCard {
        key: "Profile_UserName_Tutorial_Title"
        // Above a phone's keyboard.
        anchors.verticalCenterOffset: -130
        spacing: 14

        Item {
            width: parent.width
            height: 124

            ProfilePicture { x: 66; y: 26; size: 88; avatar: "Pets_01"; rotation: -12 }
            ProfilePicture { x: parent.width - 66 - size; y: 26; size: 88; avatar: "Birds_01"; rotation: 12 }
            Icon { anchors.centerIn: parent; name: "gift"; size: 124 }
            Sparkles { anchors.fill: parent; count: 5 }
        }
        Label { width: parent.width; lines: 3; key: "Profile_UserName_Tutorial_Description" }
        NameField {
            id: field

            objectName: "ProfileNamePopup/Name"
            width: parent.width
            placeholderKey: "Profile_Name_Label"
            // The back key declines the whole popup.
            endsOnBack: false
            transform: Translate { id: shake }
            onTapped: if (!popup.saving) beginEdit()
        }
        Item {
            width: parent.width
            height: 52

            Label { id: lengthRule; width: parent.width; size: 18; color: Style.inkSoft }
            Label {
                id: invalidName

                y: 28
                width: parent.width
                key: "Profile_UserName_Tutorial_Invalid"
                size: 19
                color: Style.alert
            }
        }
        TextButton {
            id: saveButton

            objectName: "ProfileNamePopup/Save"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 280
            key: "Profile_UserName_Tutorial_Save"
            interactable: !popup.saving
            label.visible: !popup.saving

            Spinner { anchors.centerIn: parent; visible: popup.saving; size: 44 }
        }
    }

    Timeline {
        id: refusal

        Cue { at: 0; sound: "invalid-word" }
        Track { target: shake; property: "x"; keys: [[0, 0], [0.06, -14], [0.16, 12], [0.26, -7], [0.36, 0]] }
    }
}
