import QtQuick
import Letterfield

// A marker for each question, on a bar that leads to the gift.
Card {
    id: progress

    property int total: 0
    property real passed: 0
    property bool hasGift: true
    property alias gift: gift
    property alias bar: bar

    // `status` is the name of a QuizCheckMarkerState.
    function mark(position, status) {
        const marker = markers.itemAt(position)
        if (marker)
            marker.status = status
    }

    objectName: "QuizMenu/ProgressBar"
    height: 92

    Label {
        objectName: "QuizMenu/ProgressBar/Text"
        x: 14
        width: 68
        height: parent.height
        size: Style.textLarge
        text: Math.round(progress.passed) + "/" + progress.total
    }
    ProgressBar {
        id: bar

        x: 116
        anchors.verticalCenter: parent.verticalCenter
        width: progress.width - x - (progress.hasGift ? 128 : 50)
        height: 16
        fillColor: Style.go

        Repeater {
            id: markers

            model: progress.total

            QuizCheckMarker {
                required property int index

                x: bar.width * (progress.total > 1 ? index / (progress.total - 1) : 0.5) - width / 2
                anchors.verticalCenter: bar.verticalCenter
                number: index + 1
                current: index === Math.round(progress.passed)
            }
        }
    }
    Icon {
        id: gift

        objectName: "QuizMenu/ProgressBar/ProgressGift"
        x: progress.width - width - 16
        anchors.verticalCenter: parent.verticalCenter
        visible: progress.hasGift
        name: "gift"
        size: 72
    }
}
