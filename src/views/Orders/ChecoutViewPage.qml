// The checkout: the document's lines, remarks and warehouse beside its total, the signature and the save.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit
import Vendaro.Common
import Vendaro.Orders

ScreenPage {
    id: page

    required property ChecoutViewScreen view

    heading: qsTr("إتمام %1").arg(view.kind)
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
            objectName: "OpenCartView"
            iconName: "cart"
            text: qsTr("السلة")
            onClicked: page.view.openCart()
        }
    ]

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gap

        ColumnLayout {
            spacing: Theme.gap

            Section {
                padding: Theme.gap

                DataGrid {
                    objectName: "Lst"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    model: page.view.lines
                    emptyText: qsTr("لا توجد أصناف في المستند")
                    columns: [
                        GridColumn { role: "itemName"; title: qsTr("الصنف"); weight: 2.8 },
                        GridColumn { role: "qty"; title: qsTr("الكمية"); bold: true },
                        GridColumn { role: "bonos"; title: qsTr("البونص") },
                        GridColumn { objectName: "QTY1"; role: "qty1"; title: qsTr("كرتونة"); weight: 1.5 },
                        GridColumn { role: "price"; holds: GridColumn.Amount; title: qsTr("السعر"); weight: 1.3 },
                        GridColumn { role: "total"; holds: GridColumn.Amount; title: qsTr("القيمة"); weight: 1.4; bold: true }
                    ]
                }
            }
            RowLayout {
                Layout.fillHeight: false
                Layout.preferredHeight: Math.round(page.height * 0.31)
                spacing: Theme.gap

                Section {
                    Layout.preferredWidth: 360
                    padding: Theme.gap

                    NoteField {
                        id: remarks
                        name: "TxtRemarks"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        placeholderText: qsTr("ملاحظات المستند")
                        text: page.view.remarks
                        onEdited: text => page.view.remarks = text
                    }
                    RowLayout {
                        spacing: Theme.gap

                        ActionButton {
                            objectName: "CmdPhrases"
                            Layout.fillWidth: true
                            iconName: "format-list-bulleted"
                            text: qsTr("عبارات جاهزة")
                            onClicked: page.view.openPhrases()
                        }
                        ActionButton {
                            objectName: "CmdFreeText"
                            Layout.fillWidth: true
                            iconName: "pencil"
                            text: qsTr("نص حر")
                            onClicked: page.view.freeTextPopup.open()
                        }
                    }
                }
                Section {
                    Layout.preferredWidth: 260
                    heading: qsTr("المستودع: %1").arg(page.view.warehouse)
                    verticalPadding: Theme.gap

                    PickList {
                        objectName: "Lst2"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        rows: page.view.warehouses
                        onPicked: row => page.view.chooseWarehouse(row)
                    }
                }
            }
        }
        ColumnLayout {
            Layout.fillWidth: false
            Layout.preferredWidth: Math.round(page.width * 0.36)
            spacing: Theme.gap

            CheckoutTotals {
                Layout.fillWidth: true
                view: page.view
            }
            SignatureCard {
                name: "Sign"
                caption: qsTr("توقيع الزبون")
                signature: page.view.signature
            }
            Notice {
                name: "LblNotice"
                Layout.fillWidth: true
                kind: Notice.Warning
                text: page.view.notice
            }
            ActionButton {
                objectName: "CmdDelete"
                Layout.fillWidth: true
                visible: page.view.canDeleteStored
                kind: ActionButton.Danger
                iconName: "delete"
                text: qsTr("حذف %1 من الجهاز").arg(page.view.kind)
                onClicked: page.view.confirmDelete.open()
            }
            ActionButton {
                objectName: "CmdSave"
                Layout.fillWidth: true
                implicitHeight: Theme.rowHeight
                enabled: page.view.hasLines
                kind: ActionButton.Primary
                iconName: "content-save"
                text: qsTr("حفظ %1").arg(page.view.kind)
                onClicked: page.view.save()
            }
        }
    }

    CalloutPopup {
        objectName: "Reamrks"
        callout: page.view.phrasePopup
        anchorItem: remarks
        heading: qsTr("عبارات جاهزة")

        RowList {
            objectName: "Lst1"
            Layout.fillWidth: true
            Layout.preferredHeight: 4.5 * Theme.rowHeight
            model: page.view.phrases
            emptyText: qsTr("لا توجد عبارات جاهزة")
            delegate: RemarksRnd {
                onClicked: page.view.addPhrase(index)
            }
        }
        ActionButton {
            objectName: "CmdClose"
            Layout.fillWidth: true
            iconName: "close"
            text: qsTr("إغلاق")
            onClicked: page.view.phrasePopup.dismiss()
        }
    }
    CalloutPopup {
        objectName: "AddRem"
        callout: page.view.freeTextPopup
        anchorItem: remarks
        heading: qsTr("ملاحظات المستند")
        onOpened: {
            freeText.text = page.view.remarks
            freeText.input.cursorPosition = freeText.input.length
            freeText.input.forceActiveFocus()
        }

        NoteField {
            id: freeText
            name: "TxtRe"
            Layout.fillWidth: true
            Layout.preferredHeight: 176
        }
        PopupButtons {
            onConfirmed: page.view.replaceRemarks(freeText.text)
            onCancelled: page.view.freeTextPopup.dismiss()
        }
    }
    ConfirmExitPopup {
        documentExit: page.view.documentExit
        anchorItem: back
    }
    ConfirmPopup {
        objectName: "ConfirmDelete"
        callout: page.view.confirmDelete
        heading: qsTr("حذف %1 من الجهاز").arg(page.view.kind)
        text: qsTr("يُحذف %1 من الجهاز ولا يُرسل إلى الشركة. هل تحذفه؟").arg(page.view.kind)
        confirmText: qsTr("حذف")
        confirmIcon: "delete"
        onConfirmed: page.view.deleteStored()
    }
}
