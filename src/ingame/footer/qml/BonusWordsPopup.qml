import QtQuick
import Letterfield

// The bonus words of this level, dealt into columns that share one font size, and the way to the next bonus star.
Item {
    id: popup

    property int columnCount: 2
    property var columns: []
    readonly property real maxFontSize: 30
    property real fontSize: maxFontSize
    property bool autoSize: false

    readonly property bool empty: columns.every(column => column.length === 0)
    property real fill: 0
    property alias bar: bar
    property string progressText
    property string description
    property bool scrollable: false
    property bool boosted: false
    property string countdown
    // How much of the fill the opening has drawn.
    property real drawn: 0

    // While `autoSize` holds, each column takes the size at which its widest word fits.
    function fittedSizes() {
        const sizes = [];
        for (let i = 0; i < panels.count; ++i) {
            panels.itemAt(i).forceLayout();
            sizes.push(panels.itemAt(i).fontInfo.pixelSize);
        }
        return sizes;
    }

    objectName: "InGame/BonusWordsPopup"
    anchors.fill: parent

    PopupCard {
        key: "BonusWordPopup_Title"
        closeId: "InGame/BonusWordsPopup/CloseButton"

        Row {
            spacing: Style.gap

            // A star boost puts its own icon in place of the book.
            Item {
                width: 84
                height: 84

                Icon { objectName: "InGame/BonusWordsPopup/Icon"; name: "bonus-book"; size: 84; visible: !popup.boosted }
                Icon { objectName: "InGame/BonusWordsPopup/DiscountIcon"; name: "discount"; size: 84; visible: popup.boosted }
            }
            Label {
                width: 332
                height: 84
                lines: 3
                horizontalAlignment: Text.AlignLeft
                text: popup.description
            }
        }
        Item {
            width: parent.width
            height: 56

            ProgressBar {
                id: bar

                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 34
                height: 36
                text: popup.progressText

                Sparkles {
                    anchors.centerIn: bar.tip
                    width: 70
                    height: 70
                    count: 4
                    visible: popup.fill > 0 && popup.drawn > 0 && popup.drawn < 1
                }
            }
            Icon { anchors.right: parent.right; name: "star"; size: 56 }
        }
        Badge { anchors.horizontalCenter: parent.horizontalCenter; visible: popup.boosted; text: popup.countdown }
        Panel {
            width: parent.width
            height: 270

            Label {
                anchors.fill: parent
                anchors.margins: 24
                visible: popup.empty
                key: "BonusWordPopup_Empty"
                lines: 4
                color: Style.inkSoft
            }
            Flickable {
                anchors.fill: parent
                anchors.margins: 12
                contentHeight: list.height
                interactive: popup.scrollable
                clip: true

                Row {
                    id: list

                    width: parent.width

                    Repeater {
                        id: panels

                        model: popup.columnCount

                        Text {
                            required property int index

                            width: list.width / popup.columnCount
                            text: popup.columns[index] ?? ""
                            textFormat: Text.PlainText
                            color: Style.ink
                            font.family: Style.font
                            font.bold: true
                            font.pixelSize: popup.autoSize ? popup.maxFontSize : popup.fontSize
                            fontSizeMode: popup.autoSize ? Text.HorizontalFit : Text.FixedSize
                            minimumPixelSize: 12
                            lineHeight: 1.5
                            horizontalAlignment: Text.AlignHCenter
                        }
                    }
                }
            }
        }
    }

    Timeline {
        objectName: "InGame/BonusWordPopupOpenDirector"

        Track { target: popup; property: "drawn"; keys: [[0, 0], [0.3, 0], [0.8, 1, "OutQuad"]] }
        Cue { at: 0.3; name: "BonusWordPopupPlayProgressBarSignal" }
    }
}
