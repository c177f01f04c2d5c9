// The customer edit pane.
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit
import Vendaro.Orders

Card {
    id: page

    required property EditCustomerScreen view

    component ClearableField: RowLayout {
        id: row

        property alias name: field.name
        property alias caption: field.caption
        property alias text: field.text

        signal edited(string text)

        spacing: 4
        Layout.fillHeight: false

        FormField {
            id: field
            onEdited: text => row.edited(text)
        }
        ActionButton {
            objectName: "Clear" + row.name
            Layout.alignment: Qt.AlignBottom
            kind: ActionButton.Quiet
            iconName: "eraser"
            Accessible.name: qsTr("مسح %1").arg(row.caption)
            onClicked: row.edited("")
        }
    }

    RowLayout {
        anchors.fill: parent
        spacing: Theme.margin

        ColumnLayout {
            Layout.preferredWidth: 400
            spacing: Theme.gap

            RowLayout {
                Layout.fillHeight: false
                spacing: Theme.margin

                FormField {
                    name: "TxtCode"
                    caption: qsTr("رقم الزبون")
                    numeric: true
                    enabled: page.view.isFromServer
                    text: page.view.code
                    onEdited: text => page.view.code = text
                }
                ValueLabel {
                    name: "oldCode"
                    Layout.alignment: Qt.AlignBottom
                    caption: qsTr("الرقم الحالي")
                    text: page.view.oldCode
                }
            }
            ClearableField {
                name: "TxtName"
                caption: qsTr("الاسم")
                text: page.view.name
                onEdited: text => page.view.name = text
            }
            ClearableField {
                name: "TxtTelephone"
                caption: qsTr("الهاتف")
                text: page.view.telephone
                onEdited: text => page.view.telephone = text
            }
            ClearableField {
                name: "TxtAddress0"
                caption: qsTr("العنوان")
                text: page.view.address
                onEdited: text => page.view.address = text
            }
            Filler {}
        }
        ColumnLayout {
            Layout.preferredWidth: 260
            spacing: Theme.gap

            Caption {
                Layout.fillWidth: true
                text: qsTr("المستودع")
            }
            PickList {
                objectName: "Lst2"
                Layout.fillWidth: true
                Layout.fillHeight: true
                rows: page.view.warehouses
            }
            ActionButton {
                objectName: "cmddelete"
                Layout.fillWidth: true
                Layout.bottomMargin: Theme.margin
                enabled: page.view.isFromServer
                kind: ActionButton.Danger
                iconName: "delete"
                text: qsTr("حذف الزبون")
                onClicked: page.view.remove()
            }
            ActionButton {
                objectName: "CmdSave"
                Layout.fillWidth: true
                kind: ActionButton.Primary
                iconName: "content-save"
                text: qsTr("حفظ")
                onClicked: page.view.save()
            }
        }
    }
}
