// Debt by age, for one customer or for all.
import QtQuick
import Vendaro.Toolkit

GridPane {
    id: root

    property bool showsNames: false

    emptyText: qsTr("لا توجد أرصدة معمّرة")
    columns: [
        GridColumn { role: "name"; title: qsTr("الزبون"); weight: 2.6; visible: root.showsNames },
        GridColumn { role: "balance"; holds: GridColumn.Amount; title: qsTr("الرصيد"); bold: true },
        GridColumn { role: "balance130"; holds: GridColumn.Amount; title: qsTr("1–30 يوماً") },
        GridColumn { role: "balance3160"; holds: GridColumn.Amount; title: qsTr("31–60 يوماً") },
        GridColumn { role: "balance6190"; holds: GridColumn.Amount; title: qsTr("61–90 يوماً") },
        GridColumn { role: "balance91"; holds: GridColumn.Amount; title: qsTr("فوق 90 يوماً"); bold: true },
        GridColumn { role: "lastPayment"; holds: GridColumn.Date; title: qsTr("آخر دفعة"); weight: 1.2 },
        GridColumn { role: "lastSell"; holds: GridColumn.Date; title: qsTr("آخر بيع"); weight: 1.2 }
    ]
}
