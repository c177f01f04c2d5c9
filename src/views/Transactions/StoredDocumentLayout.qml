// A stored document: who it is for, its lines, its total, and what can be done with it.
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit
import Vendaro.Transactions

Section {
    id: root

    required property StoredDocumentScreen view
    property alias actions: moreActions.data

    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.gap

        BackButton {
            kind: ActionButton.Secondary
            onClicked: root.view.showList()
        }
        ValueLabel {
            name: "TxtCustomer"
            Layout.fillWidth: true
            caption: root.view.title
            text: root.view.customer

            TapHandler {
                onTapped: root.view.showList()
            }
        }
        ValueLabel {
            name: "TxtTotal"
            Layout.rightMargin: Theme.gap
            caption: qsTr("المجموع")
            text: root.view.total
            prominent: true
        }
        Row {
            id: moreActions
        }
        ActionButton {
            id: deleteButton
            objectName: "Cmdd"
            visible: root.view.canChange
            kind: ActionButton.Danger
            iconName: "delete"
            text: qsTr("حذف")
            onClicked: root.view.confirmDelete.open()
        }
        ActionButton {
            objectName: "CmdEdit"
            visible: root.view.canChange
            kind: ActionButton.Primary
            iconName: "pencil"
            text: qsTr("تعديل")
            onClicked: root.view.edit()
        }
    }
    DataGrid {
        objectName: "Lst"
        Layout.fillWidth: true
        Layout.fillHeight: true
        model: root.view.rows
        emptyText: qsTr("لا توجد أصناف في هذا المستند")
        columns: [
            GridColumn { role: "itemName"; title: qsTr("الصنف"); weight: 2 },
            GridColumn { role: "qty"; title: qsTr("الكمية") },
            GridColumn { objectName: "QTY2"; role: "price2"; title: qsTr("كرتونة"); visible: root.view.showsSecondUnit },
            GridColumn { objectName: "Price2"; role: "equivalance"; title: qsTr("التعبئة"); visible: root.view.showsSecondUnit },
            GridColumn { role: "bonos"; title: qsTr("البونص") },
            GridColumn { role: "price"; holds: GridColumn.Amount; title: qsTr("السعر"); weight: 1.3 },
            GridColumn { role: "total"; holds: GridColumn.Amount; title: qsTr("القيمة"); weight: 1.5; bold: true },
            GridColumn { role: "remarks"; title: qsTr("ملاحظات"); weight: 1.1 }
        ]
    }
    ConfirmPopup {
        objectName: "AlertMe"
        callout: root.view.confirmDelete
        anchorItem: deleteButton
        heading: qsTr("حذف المستند")
        text: qsTr("لم يُرسل هذا المستند إلى الشركة، ولا يمكن استرجاعه بعد حذفه.")
        confirmText: qsTr("حذف")
        confirmIcon: "delete"
        onConfirmed: root.view.remove()
    }
}
