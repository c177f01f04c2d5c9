// The upload hub's frame.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit
import Vendaro.Sync

ScreenPage {
    id: page

    required property SendAllScreen view

    component TabButton: ActionButton {
        property int tab

        Layout.fillWidth: true
        selected: page.view.tabs.selectedIndex === tab
        onClicked: page.view.tabs.selectedIndex = tab
    }

    heading: qsTr("إرسال العمل")
    navigation: HomeButton {
        objectName: "CmdBack"
        onClicked: page.view.goHome()
    }
    titleContent: Caption {
        objectName: "LblWS"
        width: Math.min(implicitWidth, 560)
        text: page.view.address
        color: Theme.accentSoft
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.margin

        RowLayout {
            Layout.fillHeight: false
            spacing: Theme.gap

            TabButton { objectName: "OpenSendAllOrdersView"; tab: SendAllScreen.OrdersTab; iconName: "cart"; text: qsTr("الطلبيات") }
            TabButton { objectName: "OpenSendAllRetuenSalesView"; tab: SendAllScreen.ReturnsTab; iconName: "undo-variant"; text: qsTr("المردودات") }
            TabButton { objectName: "OpenSendAllPaymentsView"; tab: SendAllScreen.PaymentsTab; iconName: "cash-multiple"; text: qsTr("الدفعات") }
            TabButton { objectName: "OpenSendAllCount"; tab: SendAllScreen.CountsTab; iconName: "clipboard-check"; text: qsTr("التعداد") }
            TabButton { objectName: "OpenSendNewCustomers"; tab: SendAllScreen.CustomersTab; iconName: "account-plus"; text: qsTr("الزبائن الجدد") }
            TabButton { objectName: "OpenSendAttView"; tab: SendAllScreen.PhotographsTab; iconName: "camera"; text: qsTr("الصور") }
        }
        NavigatorPane {
            objectName: "Tab"
            Layout.fillWidth: true
            Layout.fillHeight: true
            navigator: page.view.tabs
        }
    }
}
