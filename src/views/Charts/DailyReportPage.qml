// The menu of reports.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit
import Vendaro.Charts

Card {
    id: page

    required property ReportMenuScreen view

    padding: Theme.gap

    RowList {
        objectName: "list"
        anchors.fill: parent
        model: page.view.entries
        delegate: ListRow {
            id: entry

            required property string img
            required property string txt

            horizontalPadding: 12
            spacing: 12
            selected: index === page.view.entries.currentRow
            onClicked: page.view.choose(index)

            Icon {
                source: entry.img
            }
            PlainLabel {
                objectName: "TxtName"
                Layout.fillWidth: true
                text: entry.txt
                font.bold: entry.selected
            }
        }
    }
}
