import QtQuick
import Letterfield

// A bar whose text changes colour at the edge of the fill, so it reads at any `value`. `gain` is a second, lighter fill.
// A text too long for one line may take two, broken after its "/", in a bar tall enough for them.
//   ProgressBar { objectName: "EndGame/GiftBar"; width: 340; value: 0.75; text: "30 / 40"; fillColor: Style.orange }
Rectangle {
    id: bar

    property real value: 0
    property real gain: 0
    property string text
    property int lines: 1
    property alias label: caption
    property color fillColor: Style.blue
    // Of the fill's own hue, so that a gain reads as more of the same bar whatever its colour.
    property color gainColor: Style.lighten(fillColor, 0.35)
    // Where the fill ends, the gain included, for things that fly to it.
    readonly property alias tip: tip

    implicitWidth: 300
    implicitHeight: lines > 1 ? 46 : 32
    // Two lines want the corners of a one-line bar: a round end as tall as they are would crowd them to the middle.
    radius: lines > 1 ? 14 : height / 2
    color: Style.track

    component Fill: Item {
        id: fill

        property real fraction
        property color color
        property real fullWidth
        property string text
        property real textSize
        property int lines
        // White reads poorly well before a colour counts as pale, and a gain's lighter shade is often there.
        readonly property bool light: 0.299 * color.r + 0.587 * color.g + 0.114 * color.b > 0.6

        // A fill too short to be a rounded bar of its own is the bar's shape cut square, so that it reads as the
        // start of a bar and never as a dot; the least shows as the bar's rounded end.
        width: fraction > 0 ? Math.max(bar.radius, fullWidth * Math.min(1, fraction)) : 0
        visible: width > 0
        clip: true

        Rectangle {
            width: fill.width >= 2 * bar.radius ? fill.width : fill.fullWidth
            height: fill.height
            radius: bar.radius
            color: fill.color

            Gloss {}
        }
        Label {
            x: caption.x
            width: caption.width
            height: fill.height
            text: fill.text
            size: fill.textSize
            lines: fill.lines
            fontSizeMode: caption.fontSizeMode
            wrapMode: caption.wrapMode
            color: fill.color.hslHue < 0.17 || fill.light ? Style.ink : Style.white
            echo: true
        }
    }

    // Clear of the round ends, where an icon beside the bar may sit and the least fill shows.
    Label {
        id: caption

        x: bar.radius + 2
        width: bar.width - 2 * x
        height: bar.height
        text: bar.lines > 1 ? bar.text.replace("/", "/\u2028") : bar.text
        lines: bar.lines
        // Broken only after the "/", each line shrinks as one does.
        fontSizeMode: lines > 1 ? Text.Fit : Text.HorizontalFit
        wrapMode: Text.NoWrap
        size: bar.lines > 1 ? Style.textSmall : Math.max(Style.textSmall, Math.round(bar.height * 0.58))
    }
    Fill { id: gained; height: bar.height; fullWidth: bar.width; fraction: bar.gain; color: bar.gainColor; text: caption.text; textSize: caption.size; lines: caption.lines }
    Fill { id: owned; height: bar.height; fullWidth: bar.width; fraction: bar.value; color: bar.fillColor; text: caption.text; textSize: caption.size; lines: caption.lines }
    Item {
        id: tip

        x: Math.max(owned.width, gained.width)
        y: bar.height / 2
    }
}
