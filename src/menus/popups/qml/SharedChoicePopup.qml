import QtQuick
import Letterfield

// The choice that many kinds share; SharedPopupsController fills it as it opens.
ChoicePopup {
    objectName: "Popup/Choice"
    dismissible: true
}
