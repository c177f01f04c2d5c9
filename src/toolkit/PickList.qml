// A short list of names from which one is chosen. The model needs a `name` role.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit

RowList {
    id: root

    required property RowModel rows

    signal picked(int row)

    model: rows
    chosenRow: rows.currentRow
    delegate: ListRow {
        id: row

        required property string name

        implicitHeight: Theme.touch
        horizontalPadding: Theme.gap
        spacing: Theme.gap
        text: name
        selected: index === root.chosenRow
        onClicked: {
            root.rows.currentRow = index
            root.picked(index)
        }

        Icon {
            source: row.selected ? "radiobox-marked" : "radiobox-blank"
            color: row.selected ? Theme.accent : Theme.muted
        }
        PlainLabel {
            Layout.fillWidth: true
            text: row.name
        }
    }
}
