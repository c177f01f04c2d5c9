// The entry panel with its keypad, remark box and stock warning, above the document's total.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit
import Vendaro.ItemViews

Card {
    id: root

    required property EntryPanel panel
    // An offer has only a quantity and a remark to enter.
    property bool forOffers: false
    property bool hasSecondUnit: false
    property alias hasTotal: footer.visible
    property bool coversPrice: false
    property string quantityName: "TxtQty"

    Layout.fillHeight: true
    Layout.preferredWidth: 296
    padding: 12

    ColumnLayout {
        id: entryFields
        anchors.fill: parent
        spacing: root.height > 480 ? Theme.margin : 4

        RowLayout {
            Layout.fillHeight: false
            Layout.preferredHeight: Theme.touch

            Heading {
                objectName: "txtName"
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: !root.panel.isEmpty
                text: root.panel.name
                wrapMode: Text.Wrap
                maximumLineCount: 2
            }
            Caption {
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: root.panel.isEmpty
                text: root.forOffers ? qsTr("اختر عرضاً لإدخال كميته") : qsTr("اختر صنفاً لإدخال كميته")
            }
            Caption {
                visible: root.panel.isOutOfStock
                text: qsTr("نفد")
                color: Theme.danger
                font.bold: true
            }
            Caption {
                objectName: "TxtSerial"
                visible: !root.forOffers
                text: root.panel.serial
            }
        }
        EntryField {
            id: quantity
            panel: root.panel
            field: EntryPanel.Quantity
            enabled: root.panel.allowsQuantity
            caption: qsTr("الكمية")
            stepper { name: root.quantityName; minusName: "CmdMin"; plusName: "cmdPlus"; text: root.panel.quantity }
        }
        EntryField {
            objectName: "theNewUnit"
            visible: root.hasSecondUnit || root.panel.holdsSecondUnit
            panel: root.panel
            field: EntryPanel.SecondUnit
            enabled: root.panel.allowsSecondUnit
            caption: qsTr("كرتونة")
            factor: root.panel.equivalence
            stepper { name: "TxtUnit2QTY2"; minusName: "CmdMin21"; plusName: "cmdPlus21"; text: root.panel.secondUnit }
        }
        EntryField {
            visible: !root.forOffers
            panel: root.panel
            field: EntryPanel.Bonus
            enabled: root.panel.allowsQuantity
            caption: qsTr("البونص")
            stepper { name: "TxtBonus"; minusName: "CmdMin1"; plusName: "cmdPlus1"; text: root.panel.bonus }
        }
        EntryField {
            visible: !root.forOffers && !root.coversPrice
            panel: root.panel
            field: EntryPanel.Price
            enabled: root.panel.allowsPrice
            caption: qsTr("السعر")
            stepper { name: "TxtPrice"; minusName: "CmdMin0"; plusName: "cmdPlus0"; text: root.panel.price }
        }
        Caption {
            objectName: "LblPrice1"
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.touch
            visible: root.coversPrice
            text: qsTr("السعر مخفي")
        }
        ValueLabel {
            visible: root.forOffers
            name: "TxtPrice"
            caption: qsTr("سعر العرض")
            text: root.panel.price
        }
        RowLayout {
            Layout.fillHeight: false
            spacing: Theme.gap

            ActionButton {
                objectName: "Cmdddremark"
                enabled: !root.panel.isEmpty
                iconName: "comment-text-outline"
                text: qsTr("ملاحظة")
                onClicked: root.panel.remarkBox.open()
            }
            Caption {
                id: remarks
                objectName: "TxtItemRemarks"
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.touch
                text: root.panel.remarks
                wrapMode: Text.Wrap
                maximumLineCount: 2
            }
        }
        Filler {}
        Rectangle {
            id: footer
            Layout.fillWidth: true
            implicitHeight: Theme.touch
            radius: Theme.gap
            color: Theme.accentSoft

            Heading {
                id: totalCaption
                anchors.left: parent.left
                anchors.leftMargin: 12
                height: parent.height
                text: qsTr("الإجمالي")
            }
            Heading {
                objectName: "TxtTotal"
                anchors.left: totalCaption.right
                anchors.right: parent.right
                anchors.margins: 12
                height: parent.height
                text: root.panel.total
                font.pixelSize: Theme.large
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.small
                horizontalAlignment: Text.AlignRight
            }
        }
    }

    Deferred {
        fills: false
        wanted: root.panel.keypad.isOpen

        KeypadPopup {
            keypad: root.panel.keypad
            fields: entryFields
        }
    }
    Deferred {
        fills: false
        wanted: root.panel.remarkBox.isOpen

        CalloutPopup {
            objectName: "AddRem"
            callout: root.panel.remarkBox
            anchorItem: remarks
            heading: qsTr("ملاحظة على %1").arg(root.panel.name)
            onAboutToShow: remark.text = root.panel.remarks
            onOpened: remark.input.forceActiveFocus()

            NoteField {
                id: remark
                Layout.fillWidth: true
                name: "TxtRe"
            }
            PopupButtons {
                onConfirmed: root.panel.confirmRemark(remark.text)
                onCancelled: root.panel.remarkBox.dismiss()
            }
        }
    }
    Deferred {
        fills: false
        wanted: root.panel.stockWarning.isOpen

        CalloutPopup {
            objectName: "AlertMe"
            callout: root.panel.stockWarning
            anchorItem: quantity
            width: 352

            Notice {
                Layout.fillWidth: true
                kind: Notice.Warning
                text: qsTr("الكمية والبونص والعلب معاً أكثر من رصيد الصنف، فصارت كلها صفراً.")
            }
            PopupCloseButton {
                callout: root.panel.stockWarning
            }
        }
    }
}
