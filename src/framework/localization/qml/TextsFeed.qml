import QtQuick
import Letterfield

// How the table reaches `Texts`. The main scene holds one.
Item {
    property var table: null

    objectName: "Localization/Texts"
    onTableChanged: Texts.table = table
    Component.onCompleted: Texts.table = table
}
