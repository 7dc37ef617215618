import QtQuick
import Letterfield

// After the sixth miss: its description is the word that was sought.
ChoicePopup {
    objectName: "Riddle/GameOver"
    titleKey: "Riddle_GameOver_Title"
    descriptionSize: Style.textHero
    acceptKey: "Riddle_GameOver_Button"
    declineKey: ""

    Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "mascot-thinking"; size: 130 }
    Label { width: parent.width; lines: 3; key: "Riddle_GameOver_Text"; color: Style.inkSoft }
}
