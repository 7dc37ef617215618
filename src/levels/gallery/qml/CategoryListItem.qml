import QtQuick
import Letterfield

// A category's card. As `morph` goes from 0 to 1 it turns into the header of the category's levels.
Item {
    id: item

    property real cardWidth: 350
    readonly property real headerWidth: Style.contentWidth
    readonly property color defaultProgressBarColorWhenHeader: Style.orange
    readonly property color defaultProgressBarTextColorWhenHeader: Style.inkSoft
    property real morph: 0

    property alias animator: animator
    property alias selectCategoryButton: card
    property alias backButton: back
    property alias backgroundImage: card
    property alias triangleImage: arrow
    property alias categoryName: name
    property alias categoryImageCount: count
    property alias progressBar: listBar
    property alias progressBarWhenHeader: headerBar
    property alias categoryCompletionWhenHeader: headerCompletion
    property alias categoryImageContainer: pictures
    property alias categoryImage: picture
    property alias categoryImage2: incomingPicture
    property alias fillImage: band
    property alias fillImage2: incomingBand
    property alias carouselContainer: carouselContainer

    width: parent.width
    height: 138

    ThickButton {
        id: card

        objectName: "Gallery/Category"
        x: (item.width - width) / 2
        y: 2
        width: item.cardWidth
        height: item.height - 12 + 12 * item.morph
        radius: Style.cardRadius
        interactable: item.morph === 0

        Item {
            anchors.fill: parent
            opacity: 1 - 2 * item.morph
            visible: opacity > 0

            Label { id: name; x: 120; y: 10; width: 186; size: Style.textLarge; horizontalAlignment: Text.AlignLeft }
            Label { id: count; x: 120; y: 44; size: Style.textSmall; color: Style.inkSoft }
            ProgressBar { id: listBar; x: 120; y: 74; width: parent.width - 138; height: 30; color: Style.white; fillColor: arrow.color }
            Glyph { id: arrow; x: parent.width - 48; y: 18; name: "play_arrow"; size: 36 }
        }
        Item {
            anchors.fill: parent
            opacity: 2 * item.morph - 1
            visible: opacity > 0

            Item {
                x: 8
                y: 8
                width: parent.width - 16
                height: 50
                clip: true

                CategoryBand { id: band }
                CategoryBand { id: incomingBand }
                Item { id: carouselContainer; anchors.fill: parent }
            }
            ProgressBar { id: headerBar; x: 84; y: 82; width: parent.width - 258; height: 26; color: Style.white }
            Label { id: headerCompletion; x: parent.width - 166; y: 80; width: 84; height: 30 }
        }
        Item {
            id: pictures

            x: 14 + item.morph * (card.width - 88)
            y: 14 + item.morph * 51
            width: 92 - item.morph * 32
            height: width
            clip: picture.x !== 0

            Picture { id: picture; width: 92; scale: pictures.width / 92; transformOrigin: Item.TopLeft }
            Picture { id: incomingPicture; width: 92; scale: picture.scale; transformOrigin: Item.TopLeft }
        }
    }
    RoundButton {
        id: back

        objectName: "Gallery/BackButton"
        x: card.x + 14
        y: 67
        glyph: "arrow_back"
        opacity: Math.max(0, 2 * item.morph - 1) * card.opacity
    }

    Animator {
        id: animator

        initial: ["DummyIdle"]

        AnimatorState {
            name: "DummyIdle"; triggers: ["InstantIdle"]

            Track { target: item; property: "morph"; keys: [[0, 0]] }
            Track { target: card; property: "opacity"; keys: [[0, 1]] }
        }
        AnimatorState {
            name: "DummyAppear"; triggers: ["Appear"]; next: "DummyIdle"

            Track { target: card; property: "opacity"; keys: [[0, 0], [0.25, 1]] }
        }
        AnimatorState {
            name: "DummyDisappear"; triggers: ["Disappear"]; next: "DummyDisappeared"

            Track { target: card; property: "opacity"; keys: [[0, 1], [0.25, 0]] }
        }
        AnimatorState { name: "DummyDisappeared" }
        AnimatorState {
            name: "DummyIdleToHeader"; triggers: ["TransformInHeader"]; next: "DummyHeader"

            Track { target: item; property: "morph"; keys: [[0, 0], [0.65, 1, "OutQuad"]] }
            Cue { at: 0.02; sound: "whoosh" }
        }
        AnimatorState {
            name: "DummyHeader"; triggers: ["InstantHeader"]

            Track { target: item; property: "morph"; keys: [[0, 1]] }
        }
    }
}
