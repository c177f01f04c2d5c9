// The bonus policies.
import QtQuick
import Vendaro.Toolkit
import Vendaro.Common

ScreenPage {
    id: page

    required property RowsView view

    heading: qsTr("سياسات البونص")
    navigation: BackButton {
        onClicked: page.view.goBack()
    }

    GridPane {
        anchors.fill: parent
        view: page.view
        emptyText: qsTr("لا توجد سياسات بونص")
        columns: [
            GridColumn { role: "itemCode"; holds: GridColumn.Code; title: qsTr("رقم الصنف") },
            GridColumn { role: "name"; title: qsTr("الصنف"); weight: 3 },
            GridColumn { role: "amount"; title: qsTr("عند طلب كمية") },
            GridColumn { role: "bonose"; title: qsTr("الكمية المجانية"); bold: true }
        ]
    }
}
