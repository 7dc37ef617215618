import QtQuick
import Letterfield

// The triple stars of the popup queue.
TripleStarsPopup {
    objectName: "Popup/TripleStars"
}
