// The cart: the document's lines above the panel that edits one of them.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit
import Vendaro.Common
import Vendaro.Orders

ScreenPage {
    id: page

    required property CartViewScreen view

    component LineField: Stepper {
        required property int field

        Layout.fillWidth: true
        enabled: page.view.hasLine
        text: page.view.fields[field]
        onStepped: step => page.view.step(field, step)
        onValueTapped: page.view.edit(field, name)
    }

    heading: qsTr("سلة %1").arg(view.kind)
    title: view.customer
    actionBarVisible: view.actionBarVisible
    navigation: BackButton {
        id: back
        onClicked: page.view.documentExit.Checkback()
    }
    actions: [
        BarButton {
            objectName: "OpenListViewTab"
            iconName: "view-list"
            text: qsTr("الأصناف")
            onClicked: page.view.openEntry()
        },
        BarButton {
            objectName: "OpenChecoutView"
            kind: ActionButton.BarPrimary
            iconName: "check"
            text: qsTr("إتمام المستند")
            onClicked: page.view.openCheckout()
        }
    ]

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Section {
            padding: Theme.gap

            DataGrid {
                objectName: "Lst"
                Layout.fillWidth: true
                Layout.fillHeight: true
                model: page.view.lines
                chosenRow: page.view.lines.currentRow
                emptyText: qsTr("السلة فارغة")
                onRowTapped: row => page.view.showRow(row)
                columns: [
                    GridColumn { role: "itemCode"; holds: GridColumn.Code; title: qsTr("الرقم") },
                    GridColumn { role: "itemName"; title: qsTr("الصنف"); weight: 3.4 },
                    GridColumn { role: "qty"; title: qsTr("الكمية"); bold: true },
                    GridColumn { role: "bonos"; title: qsTr("البونص") },
                    GridColumn { role: "price"; holds: GridColumn.Amount; title: qsTr("السعر") },
                    GridColumn { objectName: "Price2"; role: "qty1"; title: qsTr("كرتونة"); weight: 1.2 },
                    GridColumn { role: "total"; holds: GridColumn.Amount; title: qsTr("القيمة"); weight: 1.2; bold: true },
                    GridColumn { role: "remarks"; title: qsTr("ملاحظات"); weight: 1.6 }
                ]
            }
        }
        Section {
            Layout.fillHeight: false

            RowLayout {
                spacing: Theme.margin

                ValueLabel {
                    name: "TxtCode"
                    caption: qsTr("الرقم")
                    text: page.view.itemCode
                }
                ValueLabel {
                    name: "TxtName"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 0
                    caption: qsTr("الصنف")
                    text: page.view.itemName
                }
                ValueLabel {
                    name: "TxtEqiv"
                    caption: qsTr("التعبئة")
                    text: page.view.equivalence
                }
                ValueLabel {
                    name: "TxtTotal"
                    caption: qsTr("القيمة قبل التعديل")
                    text: page.view.shownValue
                }
                Row {
                    spacing: Theme.gap

                    ActionButton {
                        objectName: "cmdPrevious"
                        iconName: "chevron-up"
                        text: qsTr("السابق")
                        onClicked: page.view.move(-1)
                    }
                    ActionButton {
                        objectName: "CmdNext"
                        iconName: "chevron-down"
                        text: qsTr("التالي")
                        onClicked: page.view.move(1)
                    }
                    ActionButton {
                        objectName: "CmdRemove"
                        kind: ActionButton.Danger
                        enabled: page.view.itemCode !== ""
                        iconName: "delete"
                        text: qsTr("حذف")
                        onClicked: page.view.Remove()
                    }
                }
            }
            RowLayout {
                spacing: Theme.margin

                LineField {
                    field: CartViewScreen.Quantity
                    caption: qsTr("الكمية")
                    name: "TxtQTY"
                    minusName: "CmdQTYMin"
                    plusName: "CmdQTyPlus"
                }
                LineField {
                    field: CartViewScreen.Bonus
                    caption: qsTr("البونص")
                    name: "TxtBonos"
                    minusName: "CmdBMin"
                    plusName: "CmdBPlus"
                }
                LineField {
                    field: CartViewScreen.Price
                    enabled: page.view.hasLine && page.view.allowPrices
                    caption: qsTr("السعر")
                    name: "TxtPrice"
                    minusName: "CmdPriceMin"
                    plusName: "CmdPricdPlus"
                }
                LineField {
                    field: CartViewScreen.SecondUnit
                    enabled: page.view.hasLine && page.view.hasSecondUnit
                    caption: qsTr("كرتونة")
                    name: "TxtUnit2"
                    minusName: "CmdBMin0"
                    plusName: "CmdBPlus0"
                }
                ValueLabel {
                    name: "TxtTotal0"
                    Layout.preferredWidth: 152
                    Layout.leftMargin: Theme.gap
                    caption: qsTr("إجمالي المستند")
                    text: page.view.total
                    prominent: true
                }
            }
        }
    }

    KeypadPopup {
        keypad: page.view.keypad
        fields: page
    }
    ConfirmExitPopup {
        documentExit: page.view.documentExit
        anchorItem: back
    }
}
