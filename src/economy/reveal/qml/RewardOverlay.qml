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
    // A bundle's prizes stand in its slots; each record also names its start point and its end offset.
    property bool slotted
    property string title
    property bool ribbonShown: true
    property string description
    property string profilePicture

    property alias backdrop: backdrop
    property alias ribbon: ribbon
    property alias buttons: buttons
    property alias opening: opening
    property alias coinsFlight: coinsFlight
    property alias prizesFlight: prizesFlight
    property alias oneRewardFlight: oneRewardFlight
    property alias twoRewardsFlight: twoRewardsFlight
    property alias threeRewardsFlight: threeRewardsFlight
    property alias closing: closing
    property alias slot0: slot0
    property alias slot1: slot1
    property alias slot2: slot2

    readonly property bool toProfile: prizeStyle.endsWith("Avatar")

    // One of a bundle's prizes. It stands at its start point, and its container flies to its button, ending at the
    // prize's end offset from it; the prize sits opposite that offset in the container, so it lands on the button.
    component BundleSlot: Item {
        id: slot

        required property int index
        property Item startPoint
        // Out of the chest, from 0 to 1; the button's bump as it lands.
        property real out: 0
        property real bump: 1
        property real flown: 0
        property alias container: container

        readonly property var prize: overlay.slotted ? overlay.prizes[index] ?? null : null

        x: startPoint ? startPoint.x : 0
        y: startPoint ? startPoint.y : 0
        visible: prize !== null && flown < 1

        Item {
            id: container

            RewardPrize {
                x: overlay.mix(-slot.x, -(slot.prize?.endOffsetX ?? 0), slot.out) - width / 2
                y: overlay.mix(140 - slot.y, -(slot.prize?.endOffsetY ?? 0), slot.out) - height / 2
                size: 190 * (slot.prize?.scale ?? 1)
                scale: slot.out * overlay.mix(1, 70 / size, slot.flown)
                prize: slot.prize ?? { picture: "", label: "" }
                prizeStyle: overlay.prizeStyle
            }
        }
    }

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
            scale: Math.max(heap.scale, stage.prizesOut * (1 - stage.prizesFlown), slot0.out * (1 - slot0.flown),
                            slot1.out * (1 - slot1.flown), slot2.out * (1 - slot2.flown))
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
                visible: overlay.ribbonShown && overlay.title !== ""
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
                    required property int index
                    readonly property Item slot: overlay.slotted ? [slot0, slot1, slot2][index] ?? null : null

                    objectName: "AnimationRewards/ButtonCopy"
                    x: modelData.x - width / 2
                    y: -height / 2
                    scale: slot ? slot.bump : stage.buttonBump
                    prize: modelData
                    prizeStyle: overlay.prizeStyle
                    received: slot ? slot.flown >= 1 : stage.prizesFlown >= 1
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
            model: overlay.slotted ? [] : overlay.prizes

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
        // Where a bundle's prizes fly from, by how many there are: each lies at its end offset from where the prize
        // shows, which is above its button.
        Item { objectName: "StartPositionReward1OneReward"; y: 360 }
        Item { objectName: "StartPositionReward1TwoRewards"; x: 155; y: 380 }
        Item { objectName: "StartPositionReward2TwoRewards"; x: -155; y: 380 }
        Item { objectName: "StartPositionReward1ThreeRewards"; x: -245; y: 360 }
        Item { objectName: "StartPositionReward2ThreeRewards"; x: 245; y: 360 }
        Item { objectName: "StartPositionReward3ThreeRewards"; y: 310 }
        BundleSlot {
            id: slot0

            index: 0
            flown: Math.max(oneFlight0.progress, twoFlight0.progress, threeFlight0.progress)
        }
        BundleSlot { id: slot1; index: 1; flown: Math.max(twoFlight1.progress, threeFlight1.progress) }
        BundleSlot { id: slot2; index: 2; flown: threeFlight2.progress }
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

        Cue { at: 0; sound: "whoosh" }
        Track { target: box; property: "scale"; keys: [[0, 0], [0.4, 1, "OutBack"], [0.85, 1], [0.95, 0.86], [1.1, 1, "OutBack"]] }
        Track { target: box; property: "rotation"; keys: [[0.4, 0], [0.5, -9], [0.6, 9], [0.7, -11], [0.8, 11], [0.9, 0]] }
        TrackGroup {
            name: "Lid"

            Track { target: box; property: "opened"; keys: [[0.95, 0], [1.2, 1, "OutQuad"]] }
            Cue { at: 0.95; name: "OpenGiftBoxSignal" }
        }
        // The coins come out at the first signal of this track, so it holds no other.
        TrackGroup {
            name: "Coins"

            Cue { at: 0.8; name: "PlayCoinsAnimation" }
        }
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
    // A bundle's prizes, by how many there are: they come out of the chest and land one after another.
    Timeline {
        id: oneRewardFlight

        property alias flight0: oneFlight0

        Cue { at: 0; sound: "reward-fanfare" }
        Track { target: slot0; property: "out"; keys: [[0, 0], [0.5, 1, "OutBack"]] }
        Track { target: prizeConfetti; property: "progress"; keys: [[0.05, 0], [2, 1, "Linear"]] }
        Cue { at: 1.8; sound: "whoosh" }
        TranslationClip { id: oneFlight0; start: 1.8; duration: 0.7; main: slot0.container; yCurve: "InQuad" }
        Cue { at: 2.5; name: "SingleBonusReceivedSignal" }
        Cue { at: 2.5; name: "SimpleLightVibrationSignal" }
        Track { target: slot0; property: "bump"; keys: [[2.5, 1], [2.6, 1.3, "OutQuad"], [2.95, 1, "OutBounce"]] }
        Track { target: arrival; property: "progress"; keys: [[2.5, 0], [3.1, 1, "Linear"]] }
    }
    Timeline {
        id: twoRewardsFlight

        property alias flight0: twoFlight0
        property alias flight1: twoFlight1

        Cue { at: 0; sound: "reward-fanfare" }
        Track { target: slot0; property: "out"; keys: [[0, 0], [0.5, 1, "OutBack"]] }
        Track { target: slot1; property: "out"; keys: [[0.15, 0], [0.65, 1, "OutBack"]] }
        Track { target: prizeConfetti; property: "progress"; keys: [[0.05, 0], [2, 1, "Linear"]] }
        Cue { at: 1.8; sound: "whoosh" }
        TranslationClip { id: twoFlight0; start: 1.8; duration: 0.7; main: slot0.container; yCurve: "InQuad" }
        TranslationClip { id: twoFlight1; start: 2.05; duration: 0.7; main: slot1.container; yCurve: "InQuad" }
        // First, so that the single sound is already silenced when the second prize lands.
        Cue { at: 2.5; name: "MultipleBonusReceivedSignal" }
        Cue { at: 2.5; name: "SingleBonusReceivedSignal" }
        Cue { at: 2.5; name: "SimpleLightVibrationSignal" }
        Track { target: slot0; property: "bump"; keys: [[2.5, 1], [2.6, 1.3, "OutQuad"], [2.95, 1, "OutBounce"]] }
        Cue { at: 2.75; name: "SimpleLightVibrationSignal" }
        Track { target: slot1; property: "bump"; keys: [[2.75, 1], [2.85, 1.3, "OutQuad"], [3.2, 1, "OutBounce"]] }
        Track { target: arrival; property: "progress"; keys: [[2.5, 0], [3.35, 1, "Linear"]] }
    }
    Timeline {
        id: threeRewardsFlight

        property alias flight0: threeFlight0
        property alias flight1: threeFlight1
        property alias flight2: threeFlight2

        Cue { at: 0; sound: "reward-fanfare" }
        Track { target: slot0; property: "out"; keys: [[0, 0], [0.5, 1, "OutBack"]] }
        Track { target: slot1; property: "out"; keys: [[0.12, 0], [0.62, 1, "OutBack"]] }
        Track { target: slot2; property: "out"; keys: [[0.24, 0], [0.74, 1, "OutBack"]] }
        Track { target: prizeConfetti; property: "progress"; keys: [[0.05, 0], [2, 1, "Linear"]] }
        Cue { at: 1.8; sound: "whoosh" }
        TranslationClip { id: threeFlight0; start: 1.8; duration: 0.7; main: slot0.container; yCurve: "InQuad" }
        TranslationClip { id: threeFlight1; start: 2; duration: 0.7; main: slot1.container; yCurve: "InQuad" }
        TranslationClip { id: threeFlight2; start: 2.2; duration: 0.7; main: slot2.container; yCurve: "InQuad" }
        Cue { at: 2.5; name: "MultipleBonusReceivedSignal" }
        Cue { at: 2.5; name: "SingleBonusReceivedSignal" }
        Cue { at: 2.5; name: "SimpleLightVibrationSignal" }
        Track { target: slot0; property: "bump"; keys: [[2.5, 1], [2.6, 1.3, "OutQuad"], [2.95, 1, "OutBounce"]] }
        Track { target: slot1; property: "bump"; keys: [[2.7, 1], [2.8, 1.3, "OutQuad"], [3.15, 1, "OutBounce"]] }
        Cue { at: 2.9; name: "SimpleLightVibrationSignal" }
        Track { target: slot2; property: "bump"; keys: [[2.9, 1], [3, 1.3, "OutQuad"], [3.35, 1, "OutBounce"]] }
        Track { target: arrival; property: "progress"; keys: [[2.5, 0], [3.5, 1, "Linear"]] }
    }
    Timeline {
        id: closing

        Track { target: box; property: "scale"; keys: [[0, 1], [0.35, 0, "InBack"]] }
    }
}
