// The document shell: its tabs stand in the action bar.
pragma ComponentBehavior: Bound
import QtQuick
import Vendaro.Toolkit
import Vendaro.Common
import Vendaro.Orders

ScreenPage {
    id: page

    required property OrderShellScreen view

    component Tab: BarButton {
        required property int pane

        selected: page.view.tabs.selectedIndex === pane
        onClicked: page.view.tabs.selectedIndex = pane
    }

    title: "Order"
    padding: 0
    navigation: [
        BackButton {
            id: back
            onClicked: page.view.documentExit.Checkback()
        },
        Heading {
            objectName: "LblSalesType"
            height: Theme.touch
            text: page.view.salesType
            color: Theme.inverse
            font.pixelSize: Theme.large
        }
    ]
    actions: [
        Tab { objectName: "LblCustomer1"; pane: 0; iconName: "cart"; text: qsTr("السلة") },
        Tab { objectName: "LblCustomer2"; pane: 1; iconName: "check"; text: qsTr("إتمام المستند") },
        Tab { objectName: "LblCustomer0"; pane: 2; iconName: "comment-text"; text: qsTr("الملاحظات") }
    ]

    NavigatorPane {
        objectName: "tabv"
        anchors.fill: parent
        navigator: page.view.tabs
    }
    ConfirmExitPopup {
        documentExit: page.view.documentExit
        anchorItem: back
    }
}
