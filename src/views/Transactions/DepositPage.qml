// The cash deposit.
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit
import Vendaro.Common
import Vendaro.Transactions

ScreenPage {
    id: page

    required property DepositScreen view

    heading: qsTr("إيداع النقد")
    navigation: HomeButton {
        onClicked: page.view.leave()
    }
    actions: BarButton {
        objectName: "Cmd"
        visible: !page.view.done
        kind: ActionButton.BarPrimary
        iconName: "bank"
        text: qsTr("إيداع المحدد")
        onClicked: page.view.deposit()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Notice {
            name: "er"
            Layout.fillWidth: true
            text: page.view.error
        }
        Notice {
            name: "ww3"
            Layout.fillWidth: true
            visible: !page.view.done
            kind: Notice.Warning
            text: qsTr("حدّد السندات التي سلّمت نقدها. السند المودَع لا يُرسل بعد ذلك إلى الشركة، ولا شيكاته.")
        }
        GridPane {
            view: page.view
            emptyText: qsTr("لا يوجد نقد بانتظار الإيداع")
            onRowTapped: row => page.view.toggle(row)
            columns: [
                GridColumn { role: "checked"; tick: true; weight: 0.4 },
                GridColumn { role: "code"; holds: GridColumn.Code; title: qsTr("رقم السند") },
                GridColumn { role: "custName"; title: qsTr("الزبون"); weight: 3 },
                GridColumn { role: "dat"; holds: GridColumn.Date; title: qsTr("التاريخ") },
                GridColumn { role: "amount"; holds: GridColumn.Amount; title: qsTr("المبلغ"); bold: true },
                GridColumn { role: "remarks"; title: qsTr("ملاحظات") }
            ]
        }
    }
}
