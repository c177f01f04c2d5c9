// One column of a DataGrid.
import QtQuick

QtObject {
    // The model role that the cells show.
    property string role
    property string title
    // The column's share of the grid's width.
    property real weight: 1
    property bool visible: true
    property bool bold: false
    // The role is a flag, drawn as a check box.
    property bool tick: false
}
