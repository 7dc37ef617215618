import QtQuick
import Letterfield

// All categories, and the levels of the one that is open. It lies in the home menu; LevelGalleryInstaller runs it.
Item {
    id: gallery

    readonly property real levelsTop: Style.headerHeight + 146

    anchors.fill: parent

    Item {
        id: header

        property alias completion: overall
        property alias progressBar: overall

        objectName: "Gallery/Header"
        width: parent.width
        height: 150
        opacity: 1 + y / height
        visible: opacity > 0

        Heading {
            x: Style.margin + 4
            y: Style.margin
            width: parent.width - Style.coinCounterWidth - 3 * Style.margin
            height: Style.target - Style.lip
            horizontalAlignment: Text.AlignLeft
            key: "All_Categories_Name"
        }
        ProgressBar {
            id: overall

            anchors.horizontalCenter: parent.horizontalCenter
            y: Style.headerHeight
            width: Style.contentWidth
            height: 36
            fillColor: Style.go
        }
    }

    InfiniteList {
        id: categories

        property Item duplicateRoot: headerSlot
        property Item overDragTop: OverDragBar { parent: categories }
        property Item overDragBottom: OverDragBar { parent: categories; atBottom: true }

        objectName: "Gallery/Categories"
        anchors.fill: parent
        anchors.topMargin: header.height
        row: CategoryListItem {}
    }

    Item {
        id: page

        width: parent.width
        height: parent.height

        Rectangle {
            property alias categoryName: categoryName
            property alias progressBar: categoryBar
            property real animationDuration: 0.8

            objectName: "Gallery/LevelMenu"
            x: Style.margin
            y: Style.margin
            width: parent.width - Style.coinCounterWidth - 3 * Style.margin
            height: Style.target - 4
            radius: height / 2
            color: Style.glass

            Label { id: categoryName; x: 16; width: parent.width / 2 - 24; height: parent.height; color: Style.white }
            ProgressBar {
                id: categoryBar

                x: parent.width / 2
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width / 2 - 11
                height: 30
                fillColor: Style.go
            }
        }
        InfiniteList {
            id: levels

            property Item overDragTop: OverDragBar { parent: levels }
            property Item overDragBottom: OverDragBar { parent: levels; atBottom: true }

            objectName: "Gallery/Levels"
            anchors.fill: parent
            anchors.topMargin: gallery.levelsTop
            row: TwoLevelsListItem {}
        }
        Item {
            property Item tiles: levels
            property real minDistance: 100
            property real maxTime: 0.7

            objectName: "Gallery/Swipe"
            anchors.fill: levels
        }
    }
    ShowHideLeftRightAnimator { objectName: "Gallery/Levels/Animator"; item: page; distance: 260 }

    Item {
        id: headerSlot

        y: Style.headerHeight
        width: parent.width
    }
    Item { CategoryCarousel { objectName: "Gallery/Carousel" } }
    CategoryCompleted { anchors.centerIn: parent }
}
