// The receipt screen: the form for a line beside the lines taken so far.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vendaro.Toolkit
import Vendaro.Transactions

ScreenPage {
    id: page

    required property PaymentsScreen view

    component KeyedField: ColumnLayout {
        id: field

        property string name
        property alias caption: captionLabel.text
        property int kind: ReceiptKeypad.WholeNumber

        spacing: 2
        Layout.preferredWidth: 100
        Layout.fillHeight: false

        Caption {
            id: captionLabel
            Layout.fillWidth: true
        }
        AbstractButton {
            id: box
            objectName: field.name
            Layout.fillWidth: true
            implicitHeight: Theme.touch
            horizontalPadding: 12
            focusPolicy: Qt.NoFocus
            text: page.view.fields[field.name]
            onClicked: page.view.edit(field.name, field.kind)
            background: FieldFrame {
                focused: box.down
            }
            contentItem: PlainLabel {
                text: box.text
                font.bold: true
            }
        }
    }

    heading: qsTr("سند قبض")
    navigation: BarButton {
        objectName: "CmdSave"
        kind: ActionButton.BarPrimary
        iconName: "content-save"
        text: qsTr("حفظ السند")
        onClicked: page.view.save()
    }
    actions: BackButton {
        iconName: "close"
        text: qsTr("خروج دون حفظ")
        onClicked: page.view.leaving.ask()
    }

    RowLayout {
        anchors.fill: parent
        spacing: Theme.margin

        Section {
            Layout.preferredWidth: 400

            KeyedField {
                name: "TxtAmount"
                kind: ReceiptKeypad.Amount
                caption: qsTr("المبلغ")
                Layout.preferredWidth: 200
            }
            // Below the cheque box, which sets it back to one payment.
            CheckField {
                objectName: "chk"
                Layout.fillWidth: true
                text: qsTr("الدفع بشيك")
                checked: page.view.isCheque
                onToggled: page.view.setCheque(checked)
            }
            FormField {
                name: "TxtNoPayment"
                Layout.preferredWidth: 200
                caption: qsTr("عدد الدفعات")
                numeric: true
                text: page.view.payments
                onEdited: text => page.view.payments = text
            }
            GridLayout {
                objectName: "Grp"
                Layout.fillHeight: false
                visible: page.view.isCheque
                columns: 3
                rowSpacing: Theme.gap
                columnSpacing: Theme.gap

                KeyedField { name: "TxtCheckNo"; caption: qsTr("رقم الشيك") }
                KeyedField { name: "TxtBank"; caption: qsTr("البنك") }
                KeyedField { name: "TxtBranch"; caption: qsTr("الفرع") }
                KeyedField { name: "TxtDays"; kind: ReceiptKeypad.Day; caption: qsTr("يوم الاستحقاق") }
                KeyedField { name: "TxtMonthes"; kind: ReceiptKeypad.Month; caption: qsTr("الشهر") }
                KeyedField { name: "TxtYears"; kind: ReceiptKeypad.Year; caption: qsTr("السنة") }
            }
            ActionButton {
                objectName: "CmdAdd"
                Layout.fillWidth: true
                Layout.topMargin: Theme.gap
                kind: ActionButton.Primary
                iconName: "plus"
                text: qsTr("إضافة إلى السند")
                onClicked: page.view.add()
            }
            Notice {
                name: "TxtError"
                Layout.fillWidth: true
                text: page.view.error

                MouseArea {
                    anchors.fill: parent
                    onClicked: page.view.add()
                }
            }
            Filler {}
        }
        Section {
            Layout.preferredWidth: 600

            RowLayout {
                Layout.fillHeight: false
                spacing: Theme.margin

                ValueLabel {
                    name: "c0"
                    Layout.fillWidth: true
                    caption: qsTr("الزبون")
                    text: page.view.customerName
                }
                ValueLabel {
                    name: "c1"
                    Layout.maximumWidth: 200
                    caption: qsTr("رقم الزبون")
                    text: page.view.customerCode
                }
                ValueLabel {
                    name: "LblCustomer"
                    visible: page.view.discount !== ""
                    caption: qsTr("نسبة الخصم")
                    text: page.view.discount + "%"
                }
                // The discount is always taken off; the box only says so.
                CheckField {
                    objectName: "ckcash"
                    visible: page.view.discount !== ""
                    text: qsTr("يُخصم")
                    checked: true
                    enabled: false
                }
            }
            DataGrid {
                objectName: "dataGrid"
                Layout.fillWidth: true
                Layout.fillHeight: true
                model: page.view.lines
                chosenRow: page.view.lines.currentRow
                emptyText: qsTr("لم تُضف دفعات بعد")
                columns: [
                    GridColumn { role: "amount"; holds: GridColumn.Amount; title: qsTr("المبلغ"); bold: true },
                    GridColumn { role: "kind"; title: qsTr("النوع"); weight: 0.7 },
                    GridColumn { role: "cheqNo"; holds: GridColumn.Code; longest: "1234567890"; title: qsTr("رقم الشيك"); weight: 1.2 },
                    GridColumn { role: "dueDate"; holds: GridColumn.Date; title: qsTr("الاستحقاق"); weight: 1.3 },
                    GridColumn { role: "bank"; holds: GridColumn.Code; title: qsTr("البنك"); weight: 0.7 },
                    GridColumn { role: "branch"; holds: GridColumn.Code; title: qsTr("الفرع"); weight: 0.7 }
                ]
            }
        }
    }
    KeypadPopup {
        keypad: page.view.keypad
        fields: page
        hasPoint: false
    }
    ConfirmPopup {
        objectName: "ConfirmExit"
        callout: page.view.leaving
        heading: qsTr("لم يُحفظ بعد: سند القبض")
        text: qsTr("إذا خرجت الآن فلن تُحفظ الدفعات التي أضفتها (%1). هل تريد الخروج؟").arg(page.view.lines.count)
        confirmText: qsTr("خروج دون حفظ")
        confirmIcon: "exit-to-app"
        cancelText: qsTr("متابعة العمل")
        onConfirmed: page.view.leaving.leave()
    }
}
