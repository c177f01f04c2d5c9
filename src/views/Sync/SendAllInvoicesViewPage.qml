// The unsent invoices.
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit

SendLayout {
    id: page

    hint: qsTr("تُرسل كل الفواتير المعروضة دفعة واحدة.")
    waiting: DataGrid {
        objectName: "partiesGrid"
        Layout.fillWidth: true
        Layout.fillHeight: true
        model: page.view.rows
        emptyText: qsTr("لا توجد فواتير بانتظار الإرسال")
        columns: [
            GridColumn { role: "code"; holds: GridColumn.Code; title: qsTr("الرقم"); weight: 0.6 },
            GridColumn { role: "currentName"; title: qsTr("الزبون"); weight: 2.4 },
            GridColumn { role: "dat"; holds: GridColumn.Date; title: qsTr("التاريخ") },
            GridColumn { role: "total"; holds: GridColumn.Amount; title: qsTr("القيمة"); bold: true }
        ]
    }
}
