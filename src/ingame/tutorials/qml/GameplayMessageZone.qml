import QtQuick
import Letterfield

// The first level's instructions. They lie over the footer, which that level has no use for.
TutorialMessageZone {
    objectName: "InGame/Tutorial/MessageWithoutButton"
    y: parent.height - Style.bannerHeight - height - Style.margin
}
