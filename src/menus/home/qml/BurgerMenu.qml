import QtQuick
import Letterfield

// The home menu's side panel.
Item {
    id: burger

    // From 0, one panel width off the left edge, to 1.
    property real openness: 0

    objectName: "BurgerMenu/Canvas"
    anchors.fill: parent
    visible: false

    Rectangle { anchors.fill: parent; color: Style.scrim; opacity: burger.openness }

    SafeZone {
        id: safeZone

        PlainButton {
            objectName: "BurgerMenu/GrayBackgroundButton"
            anchors { left: panel.right; right: parent.right; top: parent.top; bottom: parent.bottom }
        }

        Item {
            id: panel

            x: (burger.openness - 1) * (width + safeZone.x)
            width: 400
            height: parent.height

            // Runs on under the notch and the banner.
            Rectangle {
                anchors { fill: parent; leftMargin: -200; topMargin: -200; bottomMargin: -300 }
                color: Style.white

                TapArea { anchors.fill: parent }
            }

            Icon { id: mascot; x: Style.margin; y: Style.margin; name: "mascot-happy"; size: 76 }
            Label {
                anchors { left: mascot.right; leftMargin: Style.gap; verticalCenter: mascot.verticalCenter }
                text: "Letterfield"
                size: Style.textTitle
            }
            RoundButton {
                objectName: "BurgerMenu/CloseButton"
                anchors { right: parent.right; rightMargin: Style.margin; verticalCenter: mascot.verticalCenter }
                glyph: "close"
                color: Style.panel
            }

            Column {
                x: Style.margin
                y: 124
                width: parent.width - 2 * x
                spacing: 10

                MenuRowButton {
                    objectName: "BurgerMenu/AchievementButton"
                    glyph: "stars"; tint: Style.orange; key: "BurgerMenu_Achievements"

                    Badge { objectName: "BurgerMenu/AchievementPicto"; visible: false; pulsing: true }
                }
                MenuRowButton {
                    objectName: "BurgerMenu/ThemeButton"
                    glyph: "palette"; tint: Style.video; key: "BurgerMenu_Themes"

                    Badge { objectName: "BurgerMenu/ThemesPicto"; visible: false; pulsing: true }
                }
                MenuRowButton { objectName: "BurgerMenu/OptionsButton"; glyph: "settings"; key: "Options_Title" }
                Item { width: 1; height: 14 }
                MenuRowButton {
                    objectName: "BurgerMenu/InviteFriends"
                    glyph: "share"
                    tint: Style.go
                    key: "BurgerMenu_InviteFriends"
                }
                MenuRowButton {
                    objectName: "BurgerMenu/RateTheGame"
                    glyph: "favorite"
                    tint: Style.alert
                    key: "BurgerMenu_Rate"
                }
                MenuRowButton {
                    objectName: "BurgerMenu/HelpButton"
                    glyph: "help"
                    tint: Style.inkSoft
                    key: "BurgerMenu_Help"
                }
                MenuRowButton {
                    objectName: "BurgerMenu/ContactUsButton"
                    glyph: "mail"
                    tint: Style.inkSoft
                    key: "BurgerMenu_Contact"
                }
            }

            SmallPrint {
                anchors { bottom: parent.bottom; bottomMargin: Style.gap; horizontalCenter: parent.horizontalCenter }
                width: parent.width - 2 * Style.margin
                privacyId: "BurgerMenu/PrivacyPolicyButton"
                consentId: "BurgerMenu/ChangeConsentButton"
                versionId: "BurgerMenu/ApplicationVersionText"
            }
        }
    }
}
