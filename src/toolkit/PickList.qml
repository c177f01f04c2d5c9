// A short list of names from which one is chosen. The model needs a `name` role, and a `code` role where the
// codes are shown.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit

RowList {
    id: root

    required property RowModel rows
    property bool showsCodes: false

    signal picked(int row)

    model: rows
    chosenRow: rows.currentRow
    delegate: ListRow {
        id: row

        required property string name
        required property var model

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
        Caption {
            objectName: "Code"
            visible: root.showsCodes
            text: root.showsCodes ? row.model.code : ""
        }
        PlainLabel {
            Layout.fillWidth: true
            text: row.name
        }
    }
}
