// The count entry screen.
import QtQuick
import Vendaro.ItemViews

EntryFrame {
    id: page

    required property CountingScreen view

    exits: view.exits
    mode: EntryFrame.GridMode

    BrowseLayout {
        anchors.fill: parent
        view: page.view
        panel: EntryCard {
            panel: page.view.panel
            coversPrice: page.view.coversPrices
        }

        ZoomGrid {
            anchors.fill: parent
            view: page.view
        }
    }
}
