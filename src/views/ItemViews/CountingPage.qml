// The count entry screen.
pragma ComponentBehavior: Bound
import QtQuick
import Vendaro.Toolkit
import Vendaro.ItemViews

EntryFrame {
    id: page

    required property CountingScreen view

    exits: view.exits
    mode: EntryFrame.GridMode

    BrowseLayout {
        anchors.fill: parent
        view: page.view
        panel: Deferred {
            wanted: !page.view.onFirstPage
            ahead: true

            EntryCard {
                panel: page.view.panel
                coversPrice: page.view.coversPrices
            }
        }

        Deferred {
            anchors.fill: parent
            wanted: !page.view.onFirstPage
            ahead: true

            ZoomGrid {
                anchors.fill: parent
                view: page.view
            }
        }
    }
}
