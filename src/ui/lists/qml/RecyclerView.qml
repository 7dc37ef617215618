import QtQuick
import Letterfield

// A scrolling list that reuses its rows (ItemAsyncRecycler). A row sets its own height; the list sets its y and width.
//   RecyclerView { objectName: "Leaderboard/List"; anchors.fill: parent; spacing: 8; row: RankRow {} }
Item {
    id: view

    property Component row
    property real spacing: Style.gap
    property real length: 0
    property alias contentY: flickable.contentY
    readonly property alias rows: rows

    function jumpTo(position: real) {
        flickable.cancelFlick()
        flickable.contentY = Math.max(0, Math.min(position, length - height))
    }

    clip: true

    Flickable {
        id: flickable

        anchors.fill: parent
        contentHeight: view.length
        flickableDirection: Flickable.VerticalFlick

        Item {
            id: rows

            width: view.width
            height: view.length
        }
    }
    Rectangle {
        x: view.width - width
        y: flickable.visibleArea.yPosition * view.height
        width: 5
        height: flickable.visibleArea.heightRatio * view.height
        radius: width / 2
        color: Style.inkFaint
        opacity: flickable.moving && view.length > view.height ? 0.8 : 0

        Behavior on opacity { NumberAnimation { duration: Style.smooth } }
    }
}
