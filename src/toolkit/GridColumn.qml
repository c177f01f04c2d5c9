// One column of a DataGrid.
import QtQuick

QtObject {
    // What the cells hold. A figure or a date is shown whole, however long the company's data makes it; text
    // gives way to them.
    enum Holds { Text, Digit, Amount, Code, Date }

    property int holds: GridColumn.Text
    // The longest value, where the column's own is longer than what it holds usually is: a bank account.
    property string longest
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
