import QtQuick
import Letterfield

// On a desktop, the placeholder of an interstitial or a rewarded video.
Rectangle {
    id: ad

    property bool rewarded
    property real seconds: 1
    property real progress: 0

    signal dismissed()

    function start(isRewarded, duration) {
        rewarded = isRewarded
        seconds = duration
        playing.start()
    }

    objectName: "DesktopAd"
    anchors.fill: parent
    color: Qt.darker(Style.ink, 1.35)

    TapArea { anchors.fill: parent }

    SafeZone {
        aboveBanner: false

        Badge { x: Style.margin; y: Style.margin + 14; key: "DesktopAd_Tag"; color: Style.coin; border.width: 0 }
        TextButton {
            objectName: "DesktopAd/CloseButton"
            x: parent.width - width - Style.margin
            y: Style.margin
            height: 60
            color: Style.white
            glyph: ad.rewarded ? "skip_next" : "close"
            key: ad.rewarded ? "DesktopAd_Skip" : "DesktopAd_Close"
            tapArea.onClicked: ad.dismissed()
        }

        Column {
            anchors.centerIn: parent
            width: 440
            spacing: 26

            Rectangle {
                width: parent.width
                height: 300
                radius: Style.cardRadius
                color: ad.rewarded ? Style.video : Style.blue

                Sparkles { anchors.fill: parent; anchors.margins: 30 }
                Glyph {
                    anchors.centerIn: parent
                    name: ad.rewarded ? "play_circle_filled" : "image"
                    size: 140
                    color: Style.white
                }
            }
            Heading { width: parent.width; key: ad.rewarded ? "DesktopAd_Video" : "DesktopAd_Interstitial" }
            Label {
                width: parent.width
                lines: 3
                color: Style.track
                key: ad.rewarded ? "DesktopAd_VideoHint" : "DesktopAd_InterstitialHint"
            }
            ProgressBar {
                width: parent.width
                value: ad.progress
                text: Math.max(1, Math.ceil(ad.seconds * (1 - ad.progress)))
                fillColor: ad.rewarded ? Style.video : Style.blue
            }
        }
    }

    NumberAnimation { id: playing; target: ad; property: "progress"; to: 1; duration: 1000 * ad.seconds }
    NumberAnimation on opacity { from: 0; to: 1; duration: Style.quick }
}
