import QtQuick
import Letterfield

// On a desktop, the placeholder of a banner. It fills the strip that every SafeZone leaves free.
SafeZone {
    id: zone

    property bool atTop: false

    signal clicked()

    objectName: "DesktopBanner"
    aboveBanner: false
    visible: false

    Rectangle {
        y: zone.atTop ? 0 : zone.height - height
        width: zone.width
        height: Style.bannerHeight
        color: Style.ink

        TapArea { anchors.fill: parent; onClicked: zone.clicked() }
        Row {
            anchors.centerIn: parent
            spacing: Style.gap

            Badge { anchors.verticalCenter: parent.verticalCenter; key: "DesktopAd_Tag"; color: Style.coin; border.width: 0 }
            Label { anchors.verticalCenter: parent.verticalCenter; key: "DesktopAd_Banner"; size: Style.textSmall; color: Style.track }
        }

        NumberAnimation on opacity { running: zone.visible; from: 0; to: 1; duration: Style.smooth }
    }
}
