// The picture catalogue.
pragma ComponentBehavior: Bound
import QtQuick
import Vendaro.Toolkit
import Vendaro.ItemViews

ScreenPage {
    id: page

    required property CatalogeScreen view

    heading: qsTr("الكتالوج")
    padding: Theme.gap
    navigation: HomeButton {
        onClicked: page.view.goHome()
    }

    BrowseLayout {
        anchors.fill: parent
        view: page.view
        hasPriceCover: false
        hasManufacturerFilter: false

        Deferred {
            anchors.fill: parent
            wanted: !page.view.onFirstPage
            ahead: true

            ZoomGrid {
                anchors.fill: parent
                view: page.view
                columns: page.view.columns
                cellHeight: Math.max(204, Math.min(cellWidth, height))
            }
        }
    }
}
