import QtQuick
import Letterfield

// Text in the game's font, from a localization `key` or from `text`. Given a width, it wraps up to `lines`, then shrinks.
// A parent that grows with its text wants a MeasuredLabel. Text with tags (<b>, <font color>, <a>) goes in `markup`.
//   Label { width: 400; key: "Help_Text"; lines: 3; size: Style.textBody; color: Style.inkSoft }
Text {
    id: label

    property string key
    // Qt's styled text turns every white space into a breakable one, the no-break space of "4 coins" too; its entity
    // stays unbroken.
    property string markup
    property real size: Style.textBody
    property int lines: 1
    // A dark edge below, for white text on a colour or a landscape.
    property bool raised: false
    // It only repeats another label, for effect.
    property bool echo: false

    Accessible.ignored: echo
    text: markup ? markup.replace(/\u00a0/g, "&nbsp;") : key ? Texts.get(key) : ""
    textFormat: markup ? Text.StyledText : Text.PlainText
    color: Style.ink
    font.family: Style.font
    font.bold: true
    font.pixelSize: size
    minimumPixelSize: Math.min(size, 13)
    fontSizeMode: lines === 1 ? Text.HorizontalFit : Text.Fit
    wrapMode: lines === 1 ? Text.NoWrap : Text.WordWrap
    maximumLineCount: lines
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    style: raised ? Text.Raised : Text.Normal
    styleColor: "#590e1430"

}
