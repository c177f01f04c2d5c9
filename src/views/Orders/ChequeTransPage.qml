// The customer's cheques.
import QtQuick
import Vendaro.Toolkit
import Vendaro.Common

GridPane {
    heading: qsTr("كشف الشيكات")
    emptyText: qsTr("لا توجد شيكات لهذا الزبون")
    columns: [
        GridColumn { role: "psts"; holds: GridColumn.Digit; title: "#"; weight: 0.4 },
        GridColumn { role: "cheqNo"; holds: GridColumn.Code; longest: "1234567890"; title: qsTr("رقم الشيك"); weight: 1.2 },
        GridColumn { role: "dat"; holds: GridColumn.Date; title: qsTr("التاريخ"); weight: 1.15 },
        GridColumn { role: "dueDate"; holds: GridColumn.Date; title: qsTr("الاستحقاق"); weight: 1.15 },
        GridColumn { role: "bankCode"; title: qsTr("البنك"); weight: 0.9 },
        GridColumn { role: "bankBranch"; title: qsTr("الفرع"); weight: 0.7 },
        GridColumn { role: "bankAccount"; holds: GridColumn.Code; longest: "0012345678901"; title: qsTr("الحساب"); weight: 1.4 },
        GridColumn { role: "amount"; holds: GridColumn.Amount; title: qsTr("المبلغ"); weight: 1.2; bold: true }
    ]
}
