// The customer's cheques.
import QtQuick
import Vendaro.Toolkit
import Vendaro.Common

GridPane {
    heading: qsTr("كشف الشيكات")
    emptyText: qsTr("لا توجد شيكات لهذا الزبون")
    columns: [
        GridColumn { role: "psts"; title: "#"; weight: 0.4 },
        GridColumn { role: "cheqNo"; title: qsTr("رقم الشيك") },
        GridColumn { role: "dat"; title: qsTr("التاريخ"); weight: 1.3 },
        GridColumn { role: "dueDate"; title: qsTr("الاستحقاق"); weight: 1.3 },
        GridColumn { role: "bankCode"; title: qsTr("البنك") },
        GridColumn { role: "bankBranch"; title: qsTr("الفرع"); weight: 0.8 },
        GridColumn { role: "bankAccount"; title: qsTr("الحساب"); weight: 1.1 },
        GridColumn { role: "amount"; title: qsTr("المبلغ"); bold: true }
    ]
}
