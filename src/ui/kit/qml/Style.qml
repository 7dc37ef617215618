pragma Singleton
import QtQuick

// Every colour, size and duration that screens share.
QtObject {
    readonly property color ink: "#26335c"
    readonly property color inkSoft: "#5f6c96"
    readonly property color inkFaint: "#a3adcc"
    readonly property color blue: "#2479ff"
    readonly property color go: "#2fb463"
    readonly property color orange: "#ff9f2e"
    readonly property color video: "#9b6bf2"
    readonly property color alert: "#f0506e"
    readonly property color coin: "#ffc531"
    readonly property color white: "#ffffff"
    readonly property color disabled: "#9da7c4"
    // A row on a card, the track of a bar, and the edge under anything white.
    readonly property color panel: "#eff2fc"
    readonly property color track: "#dde3f5"
    readonly property color whiteLip: "#ccd3ea"
    // A dark plate that keeps white text readable on any landscape.
    readonly property color glass: "#73141c3a"
    readonly property color scrim: "#b80e1430"
    readonly property color shadow: "#2e0e1430"
    readonly property var festive: [coin, alert, blue, go, video, orange]

    readonly property string font: "Letterfield Quicksand"
    readonly property string glyphFont: "Material Icons"
    readonly property string emojiFont: "Noto Color Emoji"

    readonly property int textSmall: 17
    readonly property int textBody: 21
    readonly property int textLarge: 26
    readonly property int textTitle: 32
    readonly property int textHero: 56

    readonly property int margin: 20
    readonly property int gap: 12
    readonly property int cardRadius: 28
    readonly property int panelRadius: 20
    readonly property int target: 56
    readonly property int lip: 6
    readonly property int contentWidth: 500
    readonly property int headerHeight: 96
    readonly property int bannerHeight: 60
    // What a header leaves free on its right for the coin counter of the foreground.
    readonly property int coinCounterWidth: 150

    // In milliseconds, for QML's own animations.
    readonly property int quick: 120
    readonly property int smooth: 260

    function isPale(fill: color): bool {
        return 0.299 * fill.r + 0.587 * fill.g + 0.114 * fill.b > 0.76
    }

    function textOn(fill: color): color {
        return isPale(fill) ? ink : white
    }

    function lipOf(fill: color): color {
        return fill.hslLightness > 0.93 ? whiteLip : Qt.darker(fill, 1.32)
    }

    function lighten(fill: color, amount: real): color {
        return Qt.tint(fill, Qt.rgba(1, 1, 1, amount))
    }

    function fade(fill: color, alpha: real): color {
        return Qt.rgba(fill.r, fill.g, fill.b, alpha)
    }
}
