import QtQuick
import Letterfield

// The first level's instructions. They hang from below the words to find, the mascot's ears clear of them too, so
// that a longer one grows over the top of the grid, where only the word being taught shows through the dimming.
TutorialMessageZone {
    objectName: "InGame/Tutorial/MessageWithoutButton"
    // The in-game words card ends 196 below the header.
    y: Style.headerHeight + 204
}
