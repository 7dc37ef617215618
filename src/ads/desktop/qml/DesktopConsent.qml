import QtQuick
import Letterfield

// On a desktop, the placeholder of the ad SDK's consent form.
Scrim {
    id: notice

    signal dismissed()

    objectName: "DesktopConsent"

    SafeZone {
        PopupCard {
            key: "DesktopAd_ConsentTitle"

            Glyph { anchors.horizontalCenter: parent.horizontalCenter; name: "verified_user"; size: 84; color: Style.blue }
            Label { width: parent.width; key: "DesktopAd_Consent"; lines: 7; color: Style.inkSoft }
            TextButton {
                objectName: "DesktopConsent/CloseButton"
                anchors.horizontalCenter: parent.horizontalCenter
                key: "DesktopAd_Close"
                tapArea.onClicked: notice.dismissed()
            }

            NumberAnimation on scale { from: 0.7; to: 1; duration: Style.smooth; easing.type: Easing.OutBack }
        }
    }

    Component.onCompleted: Audio.play("popup-open")
}
