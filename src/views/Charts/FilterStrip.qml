// A row of filters that scrolls sideways.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit

ListView {
    id: root

    required property RowModel rows

    signal chosen(int row)

    Layout.fillWidth: true
    implicitHeight: Theme.touch
    visible: count > 0
    orientation: ListView.Horizontal
    spacing: Theme.gap
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    model: rows
    delegate: ActionButton {
        required property int index
        required property string txt

        text: txt
        font.bold: selected
        selected: index === root.rows.currentRow
        onClicked: root.chosen(index)
    }
}
