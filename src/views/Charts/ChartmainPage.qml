// The day's activity.
import QtQuick
import Vendaro.Toolkit
import Vendaro.Common

GridPane {
    gridName: "Lst"
    heading: qsTr("التقرير اليومي")
    emptyText: qsTr("لا يوجد زبائن على هذا الجهاز")
    columns: [
        GridColumn { role: "code"; holds: GridColumn.Code; title: qsTr("الرقم"); weight: 0.9 },
        GridColumn { role: "name"; title: qsTr("الزبون"); weight: 2.6 },
        GridColumn { role: "visit"; title: qsTr("زيارات"); weight: 0.7 },
        GridColumn { role: "orders"; holds: GridColumn.Amount; title: qsTr("الطلبيات"); bold: true },
        GridColumn { role: "payment"; holds: GridColumn.Amount; title: qsTr("الدفعات"); bold: true },
        GridColumn { role: "counting"; title: qsTr("تعداد"); weight: 0.7 },
        GridColumn { role: "remrks"; title: qsTr("ملاحظات"); weight: 1.4 }
    ]
}
