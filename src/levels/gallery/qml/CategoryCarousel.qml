import QtQuick
import Letterfield

// The names of the open category and its neighbours. The number of slots must be odd.
Item {
    property int selectedItemFontSize: Style.textTitle
    property int unselectedItemFontSize: Style.textBody
    property alias itemsRoot: slots
    property alias utilItem: ruler
    property list<Item> items: [
        CategoryCarouselItem { parent: slots },
        CategoryCarouselItem { parent: slots },
        CategoryCarouselItem { parent: slots },
        CategoryCarouselItem { parent: slots },
        CategoryCarouselItem { parent: slots },
        CategoryCarouselItem { parent: slots },
        CategoryCarouselItem { parent: slots }
    ]

    width: parent.width
    height: parent.height

    Item { id: slots; anchors.fill: parent; visible: false }
    CategoryCarouselItem { id: ruler; visible: false }
}
