// The child-item screen.
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit
import Vendaro.ItemViews

RowLayout {
    id: page

    required property ChildItemScreen view

    spacing: Theme.gap

    ZoomGrid {
        Layout.fillWidth: true
        Layout.fillHeight: true
        view: page.view
    }
    EntryCard {
        panel: page.view.panel
        hasTotal: false
    }
}
