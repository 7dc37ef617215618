import QtQuick
import Letterfield

// The root of a popup that is left by a close button on the corner of its `card`, or by a tap anywhere. Both stay
// hidden until its controller brings one in. Their ids are "<objectName>/BackButton" and ".../TapToContinue".
//   PopupFrame { objectName: "Popup/Gift"; card: card; PopupCard { id: card; key: "Gift_Title" } }
Item {
    id: frame

    property Item card: frame
    property int timeBeforeBackAppearInMilliseconds: 1000
    default property alias content: body.data

    property alias backButton: backButton
    property alias backButtonAppear: backButtonAppear
    property alias backButtonDisappear: backButtonDisappear
    property alias tapToContinueButton: tapToContinueButton
    property alias tapToContinueText: tapToContinueText
    property alias tapToContinueAppear: tapToContinueAppear
    property alias tapToContinueDisappear: tapToContinueDisappear

    anchors.fill: parent

    // Reaches beyond the safe zone, to the edges of any window.
    TapArea {
        id: tapToContinueButton

        anchors.fill: parent
        anchors.margins: -200
        visible: tapToContinueText.visible
        interactable: false
    }

    Item { id: body; anchors.fill: parent }

    Heading {
        id: tapToContinueText

        objectName: frame.objectName + "/TapToContinue"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.min(frame.height - height - Style.margin, frame.card.y + frame.card.height + 48)
        width: Style.contentWidth
        height: Style.target
        key: "Popup_TapToContinue"
        size: Style.textLarge
        opacity: 0
        visible: opacity > 0

        TapArea {
            anchors.fill: parent
            interactable: tapToContinueButton.interactable
            onClicked: tapToContinueButton.clicked()
        }
    }

    CloseButton {
        id: backButton

        objectName: frame.objectName + "/BackButton"
        x: Math.min(frame.card.x + frame.card.width + 14, frame.width - 8) - width
        y: Math.max(frame.card.y - 20, Style.margin)
        scale: 0
        visible: scale > 0
    }

    Timeline {
        id: backButtonAppear

        Track { target: backButton; property: "scale"; keys: [[0, 0], [0.2, 1, "OutBack"]] }
    }
    Timeline { id: backButtonDisappear; Track { target: backButton; property: "scale"; keys: [[0, 1], [0.15, 0]] } }
    Timeline {
        id: tapToContinueAppear

        Track { target: tapToContinueText; property: "opacity"; keys: [[0, 0], [0.25, 1]] }
    }
    Timeline {
        id: tapToContinueDisappear

        Track { target: tapToContinueText; property: "opacity"; keys: [[0, 1], [0.15, 0]] }
    }
}
