// A day chooser above that day's documents.
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit
import Vendaro.Common
import Vendaro.AllOrdersPaymentsinvoices

Item {
    id: root

    required property DayScreen view
    property alias emptyText: grid.emptyText
    property bool showsRemarks: false

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        spacing: Theme.margin

        RowLayout {
            Layout.fillHeight: false
            spacing: Theme.margin

            DayChooser {
                picker: root.view.day
                onStepped: days => root.view.step(days)
            }
            Heading {
                Layout.fillWidth: true
                text: root.view.day.weekday
            }
            ActionButton {
                objectName: "LblCustomer1"
                kind: ActionButton.Quiet
                iconName: "close"
                text: qsTr("إغلاق")
                onClicked: root.view.goHome()
            }
        }
        GridPane {
            id: grid
            view: root.view
            onRowTapped: row => root.view.choose(row)
            columns: [
                GridColumn { role: "code"; holds: GridColumn.Code; title: qsTr("الرقم"); weight: 0.6 },
                GridColumn { role: "name"; title: qsTr("الزبون"); weight: 2.5 },
                GridColumn { role: "dat"; holds: GridColumn.Date; title: qsTr("التاريخ") },
                GridColumn { role: "total"; holds: GridColumn.Amount; title: qsTr("القيمة"); bold: true },
                GridColumn { role: "remarks"; title: qsTr("ملاحظات"); weight: 2; visible: root.showsRemarks }
            ]
        }
    }
}
