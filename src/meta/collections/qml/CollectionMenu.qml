import QtQuick
import Letterfield

// The image collection, a row to a category.
MenuScreen {
    menu: "CollectionMenu"
    slides: true

    RecyclerView {
        objectName: "CollectionMenu/Recycler"
        anchors.fill: parent
        anchors.topMargin: Style.headerHeight
        spacing: 0
        row: CollectionRow {}
    }
    ScreenHeader { backId: "Menu/Collection/BackButton"; key: "Collection_Title" }
}
