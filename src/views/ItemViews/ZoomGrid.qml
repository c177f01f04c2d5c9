// A screen's items as tiles whose button shows the picture large.
pragma ComponentBehavior: Bound
import QtQuick
import Vendaro.ItemViews

TileGrid {
    id: root

    required property ItemEntryScreen view

    rows: root.view.items
    wanted: true
    delegate: ItemTile {
        id: tile
        view: root.view

        TileButton {
            id: button
            iconName: "magnify-plus"
            Accessible.name: qsTr("تكبير الصورة")
            onClicked: {
                popup.anchorItem = button
                root.view.zoomItem(tile.index)
            }
        }
    }

    PicturePopup {
        id: popup
        zoom: root.view.zoom
    }
}
