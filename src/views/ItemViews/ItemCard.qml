// One item, filling its list.
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit

Card {
    id: root

    required property string itemCode
    required property string itemName
    required property string picture
    required property string price
    required property string qty
    required property string bonos
    required property string balance
    property bool coversPrice: false

    signal zoomed(Item button)

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        StoredPicture {
            objectName: "TheImg"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: 0
            detail: 640
            source: root.picture

            TileButton {
                id: button
                iconName: "magnify-plus"
                Accessible.name: qsTr("تكبير الصورة")
                onClicked: root.zoomed(button)
            }
        }
        PlainLabel {
            objectName: "TxtName"
            Layout.fillWidth: true
            text: root.itemName
            font.pixelSize: Theme.large
            font.bold: true
            wrapMode: Text.Wrap
            maximumLineCount: 2
        }
        RowLayout {
            Layout.fillHeight: false
            spacing: 24

            ValueLabel {
                name: "TxtCode"
                caption: qsTr("الرمز")
                text: root.itemCode
            }
            ValueLabel {
                name: "LblBalance"
                caption: qsTr("الرصيد")
                text: root.balance
            }
            Filler {}
            ValueLabel {
                name: "LblQty"
                caption: qsTr("الكمية")
                text: root.qty
                prominent: true
            }
            ValueLabel {
                name: "LblBonos"
                caption: qsTr("البونص")
                text: root.bonos
                prominent: true
            }
            ValueLabel {
                name: root.coversPrice ? "LblPrice1" : "LblPrice"
                caption: qsTr("السعر")
                text: root.coversPrice ? "•••" : root.price
                prominent: true
            }
        }
    }
}
