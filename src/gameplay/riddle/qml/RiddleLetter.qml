import QtQuick
import Letterfield

// A tile of a guess, or the face of a key. It flips over to the colour of a new state.
Item {
    id: tile

    property string letter
    // A RiddleLetterState.
    property int letterState: 1
    property color idleColor: letter ? Style.white : Style.panel
    property real lift: 0
    property alias sink: slab.sink
    property bool isKey: false

    property int shownState: 1
    readonly property color stateColor: [idleColor, idleColor, "#7f89ab", Style.orange, Style.blue, Style.go][shownState]

    function finishTurn() {
        flip.stop()
        shownState = letterState
        turn.yScale = 1
    }

    function showState() {
        shownState = letterState
        if (!isKey && letterState > 1) Audio.play("letter-flip")
    }

    onLetterStateChanged: flip.restart()
    onLetterChanged: {
        // An erased letter stays for as long as it shrinks.
        if (letter) caption.text = letter
        pop.from = letter ? 0 : 1
        pop.to = 1 - pop.from
        pop.restart()
    }

    Slab {
        id: slab

        y: -tile.lift
        width: tile.width
        height: tile.height
        radius: 14
        lip: tile.isKey ? Style.lip : 4
        shadow: tile.isKey
        color: tile.stateColor
        transform: Scale { id: turn; origin.y: slab.height / 2 }

        Rectangle {
            anchors.fill: parent
            visible: !tile.isKey && tile.shownState <= 1
            radius: slab.radius
            color: "transparent"
            border.color: tile.letter ? Style.inkSoft : Style.track
            border.width: 2
        }
        Label {
            id: caption

            anchors.centerIn: parent
            visible: tile.letter !== "" || pop.running
            size: Math.max(Style.textSmall, Math.round(tile.width * 0.56))
            color: Style.textOn(slab.color)
        }
    }

    NumberAnimation { id: pop; target: caption; property: "scale"; duration: 100; easing.type: Easing.OutBack }
    SequentialAnimation {
        id: flip

        NumberAnimation { target: turn; property: "yScale"; to: 0; duration: 150; easing.type: Easing.InQuad }
        ScriptAction { script: tile.showState() }
        NumberAnimation { target: turn; property: "yScale"; to: 1; duration: 300; easing.type: Easing.OutBack }
    }
}
