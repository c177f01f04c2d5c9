// The document's total, with the cash discount and the view before VAT.
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit
import Vendaro.Orders

Card {
    id: root

    required property ChecoutViewScreen view

    component Amount: PlainLabel {
        Layout.fillWidth: true
        Layout.preferredWidth: 0
        font.bold: true
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.small
        horizontalAlignment: Text.AlignRight
    }

    verticalPadding: Theme.gap
    contentItem: ColumnLayout {
        spacing: 0

        RowLayout {
            Heading {
                text: qsTr("الإجمالي")
            }
            Amount {
                objectName: "TxtTotal"
                Layout.preferredHeight: Theme.touch
                text: root.view.total
                color: Theme.accent
                font.pixelSize: Theme.large
            }
        }
        RowLayout {
            objectName: "Grpcash"
            visible: root.view.hasDiscount
            spacing: Theme.gap

            CheckField {
                objectName: "ckcash"
                text: qsTr("خصم نقدي")
                checked: root.view.cashDiscount
                onToggled: root.view.cashDiscount = checked
            }
            Caption {
                objectName: "LblCustomer"
                text: qsTr("النسبة %")
            }
            Amount {
                objectName: "TxtDiscount"
                text: root.view.discount
            }
        }
        RowLayout {
            spacing: Theme.gap

            CheckField {
                objectName: "ckVat"
                text: qsTr("الضريبة")
                checked: root.view.vatView
                onToggled: root.view.vatView = checked
            }
            Caption {
                objectName: "lblTxtTotal0"
                visible: root.view.vatView
                text: qsTr("قبل الضريبة")
            }
            Amount {
                objectName: "TxtTotal0"
                visible: root.view.vatView
                text: root.view.totalBeforeVat
            }
        }
    }
}
