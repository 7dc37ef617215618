import QtQuick
import Letterfield

// A screen made when first needed (see OnDemandScreen). It fills its parent, as the screen itself would.
OnDemandScreen {
    anchors.fill: parent
}
