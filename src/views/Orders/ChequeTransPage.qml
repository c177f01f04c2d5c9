// The customer's cheques.
import QtQuick
import Vendaro.Toolkit
import Vendaro.Common

GridPane {
    heading: qsTr("كشف الشيكات")
    emptyText: qsTr("لا توجد شيكات لهذا الزبون")
    columns: [
        GridColumn { role: "psts"; title: "#"; weight: 0.4 },
        GridColumn { role: "cheqNo"; title: qsTr("رقم الشيك"); weight: 1.2 },
        GridColumn { role: "dat"; title: qsTr("التاريخ"); weight: 1.15 },
        GridColumn { role: "dueDate"; title: qsTr("الاستحقاق"); weight: 1.15 },
        GridColumn { role: "bankCode"; title: qsTr("البنك"); weight: 0.9 },
        GridColumn { role: "bankBranch"; title: qsTr("الفرع"); weight: 0.7 },
        GridColumn { role: "bankAccount"; title: qsTr("الحساب"); weight: 1.4 },
        GridColumn { role: "amount"; title: qsTr("المبلغ"); weight: 1.2; bold: true }
    ]
}
