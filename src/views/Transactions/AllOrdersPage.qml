// The day browser's frame.
pragma ComponentBehavior: Bound
import QtQuick
import Vendaro.Toolkit
import Vendaro.Transactions

ScreenPage {
    id: page

    required property AllOrdersScreen view

    component TabButton: BarButton {
        property int tab

        selected: page.view.tabs.selectedIndex === tab
        onClicked: page.view.tabs.selectedIndex = tab
    }

    heading: qsTr("مستندات اليوم")
    actionBarVisible: view.actionBarVisible
    padding: 0
    navigation: HomeButton {
        onClicked: page.view.goHome()
    }
    titleContent: [
        TabButton { objectName: "OpenOrdersView"; tab: AllOrdersScreen.OrdersTab; iconName: "cart"; text: qsTr("الطلبيات") },
        TabButton { objectName: "OpenInvoicesView"; tab: AllOrdersScreen.InvoicesTab; iconName: "receipt"; text: qsTr("الفواتير") },
        TabButton { objectName: "OpenAllReturnsView"; tab: AllOrdersScreen.ReturnsTab; iconName: "undo-variant"; text: qsTr("المردودات") }
    ]

    NavigatorPane {
        objectName: "TabV"
        anchors.fill: parent
        navigator: page.view.tabs
    }
}
