// A pane that is one titled, read-only data grid.
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit
import Vendaro.Common

Section {
    id: root

    required property RowsView view
    property alias columns: grid.columns
    property alias gridName: grid.objectName
    property alias emptyText: grid.emptyText

    signal rowTapped(int row)

    DataGrid {
        id: grid
        objectName: "partiesGrid"
        Layout.fillWidth: true
        Layout.fillHeight: true
        model: root.view.rows
        onRowTapped: row => root.rowTapped(row)
    }
}
