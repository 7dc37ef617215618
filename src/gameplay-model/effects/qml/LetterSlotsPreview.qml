import QtQuick
import Letterfield

// A word preview of evenly spaced letters, for a mode that has no bubble. WordPreviewController fills it.
Item {
    width: 400
    height: 52

    Repeater {
        model: 10

        Heading {
            id: slot

            property real unfolded: 0

            objectName: "letter"
            width: 40
            height: 52
            visible: false
            transform: Scale { origin.y: slot.height / 2; yScale: slot.unfolded }
        }
    }
}
