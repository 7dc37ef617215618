import QtQuick
import Letterfield

// The screen on which levels are played: header, words to find, star counter and preview, grid or Riddle, footer.
MenuScreen {
    id: screen

    // A large popup has taken over, and the level steps back.
    property bool covered: false
    // The same, or another menu than this one and the end of the level is current.
    property bool levelHidden: false

    objectName: "InGameMenu"
    menu: "InGameMenu"

    Item {
        id: level

        // A tablet gives the grid more room, but not all of its width.
        width: Math.min(parent.width - 2 * Style.margin, 640)
        height: parent.height
        anchors.horizontalCenter: parent.horizontalCenter
        opacity: screen.levelHidden ? 0 : 1
        visible: opacity > 0

        Behavior on opacity { NumberAnimation { duration: Style.quick } }

        Item {
            id: wordsZone

            objectName: "SubThemeAndWordsZone/CanvasGroup"
            y: Style.headerHeight + 26
            width: parent.width
            height: words.implicitHeight
            visible: opacity > 0

            WordsCard { id: words; anchors.fill: parent }
            Ribbon {
                id: subTheme

                objectName: "InGame/SubTheme"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.verticalCenter: parent.top
                maximumWidth: parent.width - 70
                textSize: 21
                color: accent.color
                visible: text !== ""

                ThemeAccent { id: accent }
            }
        }

        GridCard {
            anchors { top: statusRow.bottom; bottom: footer.top; topMargin: 14; bottomMargin: 14 }
            width: parent.width
        }
        RiddleZone {
            id: riddle

            y: Style.headerHeight + statusRow.height + Style.gap
            width: Style.contentWidth
            height: footer.y - y - 10
            anchors.horizontalCenter: parent.horizontalCenter
        }

        LevelStatusRow {
            id: statusRow

            objectName: "Proto/WidthFirstCanvas/Zones/HeaderZone"
            // The Riddle has no words to find, so the row moves up out of its way.
            y: wordsZone.y + wordsZone.height + 16 - (wordsZone.height + 46) * riddle.opacity
            width: parent.width
        }
        InGameFooter {
            id: footer

            objectName: "Proto/WidthFirstCanvas/Zones/BoniiZone"
            anchors { bottom: parent.bottom; bottomMargin: 6 }
            width: parent.width
        }

        FireFly { anchors.horizontalCenter: parent.horizontalCenter; y: Style.headerHeight - 24 }
        Congratulations { anchors.centerIn: statusRow }
        StarFlight {
            timelineId: "InGame/Timelines/AddStarFromGridWord"
            arrivalCue: "MustUpdateCurrentLevelStarCountSignal"
            from: wordStarStart
            counter: statusRow.starCounter
        }
        StarFlight {
            timelineId: "InGame/Timelines/AddStarFromBonus"
            arrivalCue: "AddStarFromBonusAnimationCompleteSignal"
            from: footer.bonusWordsButton
            counter: statusRow.starCounter
            duration: 0.9
        }
        Item { id: wordStarStart; objectName: "InGame/WordStarStart" }
    }

    Item {
        objectName: "InGame/GreenBackground/HiddenTransform"
        anchors.fill: parent

        InGameHeader { objectName: "InGame/Header"; showsButtons: !screen.covered }
    }

    CrescentMoonsSky {}
    Item { objectName: "InGame/ForegroundParticles"; anchors.fill: parent }
    TapArea { objectName: "InGame/AcceleratorExitAnimation"; anchors.fill: parent; visible: false }

    component EnterLevel: Timeline {
        id: entry

        property string doneCue
        property Item zone
        property Item title

        Cue { at: 0; name: "EnterLevelUIAnimationStartSignal" }
        Track { target: entry.zone; property: "scale"; keys: [[0, 0.9], [0.4, 1, "OutBack"]] }
        Track { target: entry.title; property: "scale"; keys: [[0.2, 0], [0.6, 1, "OutBack"]] }
        Cue { at: 0.5; name: "ScoreDisplayedSignal" }
        Cue { at: 0.6; name: entry.doneCue }
    }

    EnterLevel {
        objectName: "InGame/Timelines/FirstEnterLevel"
        doneCue: "EnterLevelFirstTimeUIAnimationDoneSignal"
        zone: wordsZone
        title: subTheme
    }
    EnterLevel {
        objectName: "InGame/Timelines/EnterLevel"
        doneCue: "EnterLevelUIAnimationDoneSignal"
        zone: wordsZone
        title: subTheme
    }
    Timeline {
        objectName: "InGame/Timelines/ExitLevel"

        Cue { at: 0; name: "ExitTimelineHideBonusButtonsStartSignal" }
        Track { target: subTheme; property: "scale"; keys: [[0, 1], [0.6, 0, "InBack"]] }
    }
}
