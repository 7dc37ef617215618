import QtQuick
import Letterfield

// A timed discount in the popup queue, closed by the button that closes the shared popups.
TimedDiscountCard {
    objectName: "Popup/TimedDiscount"
    button.objectName: "Popup/CloseButton"
}
