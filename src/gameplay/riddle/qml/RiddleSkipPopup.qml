import QtQuick
import Letterfield

ChoicePopup {
    objectName: "Riddle/SkipPopup"
    titleKey: "Riddle_Skip_Title"
    descriptionKey: "Riddle_Skip_Text"
    acceptKey: "Riddle_Skip_Keep_Playing"
    declineKey: "Riddle_Skip_Button"
}
