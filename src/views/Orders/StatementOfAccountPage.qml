// The statement of account.
import QtQuick
import Vendaro.Toolkit
import Vendaro.Common

GridPane {
    heading: qsTr("كشف حساب")
    emptyText: qsTr("لا توجد حركات على حساب هذا الزبون")
    columns: [
        GridColumn { role: "dat"; holds: GridColumn.Date; title: qsTr("التاريخ") },
        GridColumn { role: "type"; title: qsTr("نوع الحركة"); weight: 1.5 },
        GridColumn { role: "code"; holds: GridColumn.Code; title: qsTr("رقم الحركة") },
        GridColumn { role: "total"; holds: GridColumn.Amount; title: qsTr("المبلغ"); bold: true }
    ]
}
