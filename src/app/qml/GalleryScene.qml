import QtQuick
import Letterfield

// The whole game, with the level gallery in place of the home menu's buttons.
MainScene {
    id: scene

    Component.onCompleted: home.elements.visible = false

    LevelGallery { parent: scene.home.elements.parent }
}
