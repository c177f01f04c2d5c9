// The customer's stored documents.
import QtQuick
import Vendaro.Toolkit
import Vendaro.Common
import Vendaro.Transactions

Item {
    id: page

    required property CustomerHistoryScreen view

    GridPane {
        anchors.fill: parent
        view: page.view
        heading: qsTr("سجل الطلبيات")
        emptyText: qsTr("لا توجد مستندات محفوظة لهذا الزبون")
        onRowTapped: row => page.view.choose(row)
        columns: [
            GridColumn { role: "code"; holds: GridColumn.Code; title: qsTr("الرقم"); weight: 0.6 },
            GridColumn { role: "custName"; title: qsTr("الزبون"); weight: 2 },
            GridColumn { role: "dat"; holds: GridColumn.Date; title: qsTr("التاريخ"); weight: 1.2 },
            GridColumn { role: "total"; holds: GridColumn.Amount; title: qsTr("القيمة"); bold: true },
            GridColumn { role: "remarks"; title: qsTr("ملاحظات"); weight: 1.6 }
        ]
    }
}
