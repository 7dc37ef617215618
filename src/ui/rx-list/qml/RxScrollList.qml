import QtQuick
import Letterfield

// The window, container and markers of the list that TopDownInfiniteRxScrollListInstaller runs; one to a scene.
// Its rows hang from their top edge: `transformOrigin: Item.Top`.
Item {
    objectName: "InfiniteRxScrollList/Mask"
    clip: true

    Item {
        objectName: "InfiniteRxScrollList/Container"
        width: parent.width
        height: parent.height
        transformOrigin: Item.Top

        Item { objectName: "InfiniteRxScrollList/PopDetectors/MaxY"; width: parent.width }
        Item { objectName: "InfiniteRxScrollList/PopDetectors/MinY"; width: parent.width }
        Item { objectName: "InfiniteRxScrollList/DepopDetectors/MaxY"; width: parent.width }
        Item { objectName: "InfiniteRxScrollList/DepopDetectors/MinY"; width: parent.width }
    }
}
