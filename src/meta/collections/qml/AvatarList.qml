import QtQuick
import Letterfield

// The avatar collection, a card to a category (ICollectionAvatarController).
RecyclerView {
    objectName: "AvatarRecycler"
    spacing: 0
    row: AvatarBlock {}
}
