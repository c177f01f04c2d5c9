// The customers that wait for their upload.
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit

SendLayout {
    id: page

    sendName: "CmdAdd"
    hint: qsTr("يُرسل كل الزبائن الذين أُضيفوا على هذا الجهاز دفعة واحدة.")
    waiting: DataGrid {
        objectName: "Lst"
        Layout.fillWidth: true
        Layout.fillHeight: true
        model: page.view.rows
        emptyText: qsTr("لا يوجد زبائن جدد على خط السير")
        columns: [
            GridColumn { role: "code"; holds: GridColumn.Code; title: qsTr("الرقم") },
            GridColumn { role: "name"; title: qsTr("الزبون"); weight: 4 }
        ]
    }
}
