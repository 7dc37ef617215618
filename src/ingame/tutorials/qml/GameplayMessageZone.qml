import QtQuick
import Letterfield

// The first level's instructions. They end just above the grid, so that no letter is hidden.
TutorialMessageZone {
    objectName: "InGame/Tutorial/MessageWithoutButton"
    y: 396 - height
}
