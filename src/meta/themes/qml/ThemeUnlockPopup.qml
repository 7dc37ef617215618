import QtQuick
import Letterfield

// Asks whether to keep the theme that is being previewed. It stays low, so that the landscape shows.
Item {
    id: popup

    property bool justUnlocked: false
    property string themeName
    property color accent: Style.blue

    objectName: "ThemeUnlockPopup"
    anchors.fill: parent
    onVisibleChanged: {
        if (!visible || !justUnlocked)
            return
        confetti.play()
        Audio.play("unlock")
    }

    Heading {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 150
        width: Style.contentWidth
        visible: popup.justUnlocked
        size: Style.textHero
        key: "Themes_Popup_Unlocked"

        Burst { id: confetti; anchors.centerIn: parent; count: 56; radius: 360; duration: 2400 }
    }
    PopupCard {
        anchors.centerIn: undefined
        x: (parent.width - width) / 2
        y: parent.height - height - Style.bannerHeight - Style.margin
        title: popup.themeName
        ribbonColor: popup.accent

        Label { width: parent.width; lines: 2; key: "Themes_Popup_Question" }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Style.margin

            TextButton { objectName: "ThemeUnlockPopup/Deny"; width: 195; color: Style.panel; key: "Themes_Popup_Deny" }
            TextButton { objectName: "ThemeUnlockPopup/Valid"; width: 195; key: "Themes_Popup_Valid" }
        }
    }
}
