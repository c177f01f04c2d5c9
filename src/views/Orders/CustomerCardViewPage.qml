// The customer card.
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit
import Vendaro.Orders

Section {
    id: page

    required property CustomerCardViewScreen view

    component Particular: ValueLabel {
        Layout.fillWidth: true
        Layout.preferredWidth: 0
    }

    Accessible.name: "Customer Card"

    RowLayout {
        spacing: Theme.margin

        IconBadge {
            size: 56
            source: "store"
        }
        Particular {
            name: "TxtName"
            caption: qsTr("بطاقة الزبون")
            text: page.view.name
            prominent: true
        }
        ActionButton {
            objectName: "OpenLocationView"
            iconName: "map-marker"
            text: qsTr("الخريطة")
            onClicked: page.view.showMap()
        }
        ActionButton {
            objectName: "CmdEdit"
            visible: page.view.canEdit
            iconName: "pencil"
            text: qsTr("تعديل")
            onClicked: page.view.edit()
        }
    }
    GridLayout {
        Layout.topMargin: Theme.gap
        Layout.fillHeight: false
        columns: 2
        rowSpacing: Theme.margin
        columnSpacing: Theme.margin

        Particular { name: "TxtCode"; caption: qsTr("رقم الزبون"); text: page.view.code }
        Particular { name: "TxtEmail"; caption: qsTr("البريد الإلكتروني"); text: page.view.email }
        Particular { name: "TxtTelephone"; caption: qsTr("الهاتف"); text: page.view.telephone }
        Particular { name: "TxtMobile"; caption: qsTr("الخلوي"); text: page.view.mobile }
        Particular { name: "TXtBalance"; caption: qsTr("سقف الدين"); text: page.view.creditLimit }
        Particular { name: "TxtName0"; caption: qsTr("رصيد الشيكات"); text: page.view.chequeBalance }
        Particular { name: "TxtEmail0"; caption: qsTr("العنوان"); text: page.view.address; Layout.columnSpan: 2 }
    }
    Filler {}
}
