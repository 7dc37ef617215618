import QtQuick
import Letterfield

InfiniteList {
    id: list

    property Item overDragTopElement: OverDragBar { parent: list }
    property Item overDragBottomElement: OverDragBar { parent: list; atBottom: true }

    row: NumberedRow {}
}
