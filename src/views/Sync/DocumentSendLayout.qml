// The unsent documents with their ticks, to be sent or exported.
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit
import Vendaro.Sync

Item {
    id: root

    required property DocumentSendScreen view
    property string emptyText

    SendLayout {
        anchors.fill: parent
        view: root.view
        waiting: DataGrid {
            id: grid
            objectName: "partiesGrid"
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: root.view.rows
            // After a failed read, an empty list says nothing of what waits.
            emptyText: root.view.error === "" ? root.emptyText : ""
            onRowTapped: row => root.view.toggle(row)
            columns: [
                GridColumn { role: "checked"; tick: true; weight: 0.45 },
                GridColumn { role: "code"; holds: GridColumn.Code; title: qsTr("الرقم"); weight: 0.6 },
                GridColumn { role: "custName"; title: qsTr("الزبون"); weight: 2.4 },
                GridColumn { role: "dat"; holds: GridColumn.Date; title: qsTr("التاريخ"); weight: 1.2 },
                GridColumn { role: "total"; holds: GridColumn.Amount; title: qsTr("القيمة"); bold: true },
                GridColumn { role: "remarks"; title: qsTr("ملاحظات"); weight: 1.4 }
            ]
        }
        actions: ActionButton {
            objectName: "CmdExport"
            Layout.fillWidth: true
            iconName: "file-export"
            text: qsTr("تصدير إلى ملف")
            onClicked: root.view.ExportFile()
        }
    }
}
