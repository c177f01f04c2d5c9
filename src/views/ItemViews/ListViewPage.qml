// The list entry screen.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit
import Vendaro.ItemViews

Item {
    id: page

    required property ListScreen view
    property Item zoomAnchor

    BrowseLayout {
        anchors.fill: parent
        view: page.view
        hasPriceCover: false
        firstCategoriesName: "Lst"
        categoryTools: [
            ActionButton {
                objectName: "CmdUpLevel"
                Layout.fillWidth: true
                enabled: page.view.clicks > 0
                iconName: "arrow-up-bold"
                text: qsTr("أعلى")
                onClicked: page.view.upOneLevel()
            },
            ActionButton {
                objectName: "CmdTopLevel"
                enabled: page.view.clicks > 0
                iconName: "home"
                Accessible.name: qsTr("الفئات الرئيسية")
                onClicked: page.view.Refill()
            }
        ]
        panel: Deferred {
            wanted: !page.view.onFirstPage
            ahead: true

            EntryCard {
                panel: page.view.panel
                hasSecondUnit: true
                quantityName: "TxtQtyZ"
            }
        }

        Deferred {
            anchors.fill: parent
            wanted: !page.view.onFirstPage
            ahead: true

            TileGrid {
                id: tiles

                readonly property bool wide: cellWidth >= 240

                anchors.fill: parent
                columns: page.view.columns
                cellHeight: wide ? 128 : 204
                rows: page.view.items
                wanted: true
                delegate: ItemTile {
                    id: tile

                    view: page.view
                    wide: tiles.wide
                    showsUnit2: true

                    TapHandler {
                        parent: tile.image
                        // As a TouchTarget's: a tile let go under the finger takes no lift.
                        enabled: tile.parent !== null
                        onDoubleTapped: {
                            page.zoomAnchor = tile.image
                            page.view.zoomItem(tile.index)
                        }
                    }
                }
            }
        }
    }
    Deferred {
        fills: false
        wanted: page.view.zoom.isOpen

        AlbumPopup {
            anchorItem: page.zoomAnchor
            zoom: page.view.zoom
        }
    }
}
