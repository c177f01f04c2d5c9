// The customer list and its quick add.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit
import Vendaro.Common
import Vendaro.Orders

ScreenPage {
    id: page

    required property CustomerViewScreen view

    heading: qsTr("الزبائن")
    navigation: HomeButton {
        onClicked: page.view.openHome()
    }
    actions: [
        BarButton {
            id: quickAdd
            objectName: "CmdAdd"
            visible: page.view.mayAdd
            iconName: "account-plus"
            text: qsTr("إضافة سريعة")
            onClicked: page.view.openQuickAdd()
        },
        BarButton {
            objectName: "CmdAdd2"
            visible: page.view.mayAdd
            iconName: "domain"
            text: qsTr("فتح حساب زبون")
            onClicked: page.view.openNewCompany()
        }
    ]

    Section {
        anchors.fill: parent

        RowLayout {
            spacing: Theme.margin

            SearchField {
                objectName: "TxtName"
                Layout.fillWidth: true
                placeholderText: qsTr("ابحث باسم الزبون أو رقمه")
                onTextEdited: page.view.search(text)
            }
            Caption {
                text: qsTr("عدد الزبائن")
            }
            Heading {
                objectName: "LblCount"
                Layout.preferredWidth: Theme.touch
                text: page.view.customers.count
            }
        }
        RowList {
            objectName: "Lst"
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: page.view.customers
            emptyText: qsTr("لا يوجد زبائن")
            delegate: Customer {
                onClicked: page.view.visit(index)
            }
        }
    }

    CalloutPopup {
        objectName: "AddNew"
        callout: page.view.addNew
        anchorItem: quickAdd
        heading: qsTr("زبون جديد")
        width: 620

        RowLayout {
            spacing: Theme.margin

            ColumnLayout {
                spacing: Theme.gap

                FormField {
                    name: "TxtCustCode"
                    caption: qsTr("رقم الزبون")
                    numeric: true
                    text: page.view.newCode
                    onEdited: text => page.view.newCode = text
                }
                FormField {
                    name: "TxtCName"
                    caption: qsTr("الاسم")
                    text: page.view.newName
                    onEdited: text => page.view.newName = text
                }
                FormField {
                    name: "TxtTel"
                    caption: qsTr("الهاتف")
                    numeric: true
                    text: page.view.newTelephone
                    onEdited: text => page.view.newTelephone = text
                }
                FormField {
                    name: "TxtAddress"
                    caption: qsTr("العنوان")
                    text: page.view.newAddress
                    onEdited: text => page.view.newAddress = text
                }
            }
            ColumnLayout {
                Layout.fillWidth: false
                Layout.preferredWidth: 220
                spacing: 2

                Caption {
                    text: qsTr("المستودع")
                }
                PickList {
                    objectName: "Lst1"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    rows: page.view.warehouses
                }
            }
        }
        Notice {
            name: "LblRefusal"
            Layout.fillWidth: true
            text: page.view.refusal
        }
        PopupButtons {
            confirm.objectName: "CmdSave"
            confirm.iconName: "content-save"
            confirm.text: qsTr("حفظ")
            onConfirmed: page.view.saveQuickAdd()
            onCancelled: page.view.addNew.dismiss()
        }
    }
}
