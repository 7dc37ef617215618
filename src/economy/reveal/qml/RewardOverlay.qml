import QtQuick
import Letterfield

// The full-screen reveal of a reward (AnimationRewardsExposer): a box opens, and its prizes fly to where they count.
Item {
    id: overlay

    // "gift", the picture of a chest, or empty.
    property string container
    // Each prize is { picture, label, x, y, scale, before, after }; the last two are the stock on its button.
    property var coins: ({ picture: "", label: "" })
    property var prizes: []
    // "Bonus", "Discount", "Avatar" or "GoldAvatar".
    property string prizeStyle
    property string title
    property string description
    property string profilePicture

    property alias backdrop: backdrop
    property alias ribbon: ribbon
    property alias buttons: buttons
    property alias opening: opening
    property alias coinsFlight: coinsFlight
    property alias prizesFlight: prizesFlight
    property alias closing: closing

    readonly property bool toProfile: prizeStyle.endsWith("Avatar")
    
    objectName: "AnimationRewards"
    anchors.fill: parent
    visible: false

    Rectangle {
        id: backdrop

        anchors.fill: parent
        color: "#e00e1430"

        TapArea { anchors.fill: parent }
    }

    // Its origin is where the prizes show.
    Item {
        id: stage

        property real prizesOut: 0
        property real prizesFlown: 0
        property real buttonBump: 1
        property real discountShown: 0

        x: overlay.width / 2
        y: overlay.height / 2 - 130

        Rays {
            anchors.centerIn: parent
            size: 560
            scale: Math.max(heap.scale, stage.prizesOut * (1 - stage.prizesFlown))
            opacity: 0.7
        }
        RewardContainer {
            id: box

            x: -width / 2
            // A gift box has no lid to make room for.
            y: isGift ? 60 : 110
            model: overlay.container
        }
        Item {
            id: ribbon

            // Over the confetti.
            z: 1

            Ribbon {
                visible: overlay.title !== ""
                x: -width / 2
                y: -250
                maximumWidth: Style.contentWidth - 40
                color: Style.orange
                text: overlay.title
            }
            Heading {
                x: -width / 2
                y: overlay.container ? box.y + box.height + 10 : 170
                width: Style.contentWidth - 40
                height: 76
                lines: 2
                size: Style.textLarge
                text: overlay.description
            }
        }
        Item {
            id: buttons

            y: overlay.height - stage.y - Style.bannerHeight - 100

            Repeater {
                model: overlay.toProfile ? [] : overlay.prizes

                RewardButtonCopy {
                    required property var modelData
                    
                    x: modelData.x - width / 2
                    y: -height / 2
                    scale: stage.buttonBump
                    prize: modelData
                    prizeStyle: overlay.prizeStyle
                    received: stage.prizesFlown >= 1
                }
            }
            ProfilePicture {
                objectName: "AnimationRewards/ProfileButton"
                anchors.centerIn: parent
                visible: overlay.toProfile
                scale: stage.buttonBump
                size: 104
                ring: 6
                avatar: overlay.profilePicture
            }
            Burst { id: arrival; icon: "sparkle"; count: 12; radius: 150; fall: 0 }
        }
        RewardPrize {
            id: heap

            x: -width / 2
            y: -height / 2 + (overlay.container ? 140 * (1 - rise) : 0)
            size: 190
            prize: overlay.coins

            property real rise: 0
        }
        Repeater {
            model: overlay.prizes

            RewardPrize {
                required property var modelData
                readonly property real fromY: overlay.container ? 140 : 0
                readonly property real flown: stage.prizesFlown

                x: overlay.mix(prize.x * stage.prizesOut, overlay.toProfile ? 0 : prize.x, flown) - width / 2
                y: overlay.mix(overlay.mix(fromY, prize.y, stage.prizesOut), buttons.y, flown) - height / 2
                size: 190 * prize.scale
                scale: stage.prizesOut * overlay.mix(1, 70 / size, Math.max(0, flown))
                visible: flown < 1
                discountShown: stage.discountShown
                prize: modelData
                prizeStyle: overlay.prizeStyle
            }
        }
        Burst { id: coinConfetti; radius: 320 }
        Burst { id: prizeConfetti; radius: 320 }
        Burst { id: silverShine; icon: "sparkle"; count: 16; radius: 280; fall: 0; pieceSize: 44 }
        Burst { id: goldShine; icon: "star"; count: 22; radius: 340; pieceSize: 44 }
    }

    function mix(from: real, to: real, amount: real): real {
        return from + (to - from) * amount
    }

    Timeline {
        id: opening

        property alias playCoinsAnimation: playCoinsAnimation

        Cue { at: 0; sound: "whoosh" }
        Track { target: box; property: "scale"; keys: [[0, 0], [0.4, 1, "OutBack"], [0.85, 1], [0.95, 0.86], [1.1, 1, "OutBack"]] }
        Track { target: box; property: "rotation"; keys: [[0.4, 0], [0.5, -9], [0.6, 9], [0.7, -11], [0.8, 11], [0.9, 0]] }
        Track { target: box; property: "opened"; keys: [[0.95, 0], [1.2, 1, "OutQuad"]] }
        Cue { id: playCoinsAnimation; at: 0.8; name: "PlayCoinsAnimation" }
        Cue { at: 0.95; name: "OpenGiftBoxSignal" }
    }
    Timeline {
        id: coinsFlight

        property alias flight: flight

        Cue { at: 0; sound: "reward-fanfare" }
        Track { target: heap; property: "rise"; keys: [[0, 0], [0.5, 1, "OutBack"]] }
        Track { target: heap; property: "scale"; keys: [[0, 0], [0.5, 1, "OutBack"], [1.9, 1], [2.6, 0, "InBack"]] }
        Track { target: coinConfetti; property: "progress"; keys: [[0.05, 0], [2, 1, "Linear"]] }
        Cue { at: 1.6; sound: "whoosh" }
        FlightClip { id: flight; start: 1.6; duration: 1.4; count: 12; pieceSize: 60; stage: overlay; startPoint: heap }
        Cue { at: 2.3; name: "CoinsSignal" }
    }
    Timeline {
        id: prizesFlight

        Cue { at: 0; sound: "reward-fanfare" }
        Track { target: stage; property: "prizesOut"; keys: [[0, 0], [0.5, 1, "OutBack"]] }
        Track { target: prizeConfetti; property: "progress"; keys: [[0.05, 0], [2, 1, "Linear"]] }
        Track { name: "FX_silver"; target: silverShine; property: "progress"; keys: [[0.1, 0], [1.7, 1, "Linear"]] }
        Track { name: "FX_gold"; target: goldShine; property: "progress"; keys: [[0.1, 0], [2, 1, "Linear"]] }
        Track { name: "50_Pourcents"; target: stage; property: "discountShown"; keys: [[0.45, 0], [0.8, 1, "OutBack"]] }
        Cue { at: 1.9; sound: "whoosh" }
        Track { target: stage; property: "prizesFlown"; keys: [[1.8, 0], [2.5, 1, "InBack"]] }
        // First, so that the single sound is already silenced when several prizes land together.
        Cue { at: 2.5; name: "MultipleBonusReceivedSignal" }
        Cue { at: 2.5; name: "SingleBonusReceivedSignal" }
        Cue { at: 2.5; name: "GainAvatarSignal" }
        Cue { at: 2.5; name: "SimpleLightVibrationSignal" }
        Track { target: stage; property: "buttonBump"; keys: [[2.5, 1], [2.6, 1.3, "OutQuad"], [2.95, 1, "OutBounce"]] }
        Track { target: arrival; property: "progress"; keys: [[2.5, 0], [3.1, 1, "Linear"]] }
    }
    Timeline {
        id: closing

        Track { target: box; property: "scale"; keys: [[0, 1], [0.35, 0, "InBack"]] }
    }
}
