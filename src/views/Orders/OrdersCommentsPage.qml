// The remarks pane.
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit
import Vendaro.Orders

ScreenPage {
    required property OrdersCommentsScreen view

    actionBarVisible: false

    Section {
        anchors.fill: parent

        Heading {
            objectName: "LblCustomer1"
            text: qsTr("الملاحظات")
        }
        DataGrid {
            objectName: "Lst"
            Layout.fillWidth: true
            Layout.fillHeight: true
            columns: [
                GridColumn { title: qsTr("الرقم") },
                GridColumn { title: qsTr("الصنف"); weight: 3 },
                GridColumn { title: qsTr("الملاحظة"); weight: 4 }
            ]
        }
    }
}
