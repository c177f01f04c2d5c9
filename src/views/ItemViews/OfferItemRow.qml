// One item of an offer.
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit

ListRow {
    id: root

    required property string itemName
    required property string picture
    required property string qty
    required property string price
    required property string discount
    required property string bons

    horizontalPadding: Theme.gap

    StoredPicture {
        Layout.preferredWidth: Theme.touch
        Layout.preferredHeight: Theme.touch
        detail: 96
        source: root.picture
    }
    PlainLabel {
        objectName: "TxtName"
        Layout.fillWidth: true
        text: root.itemName
    }
    ValueLabel {
        name: "LblQty"
        caption: qsTr("الكمية")
        text: root.qty
    }
    ValueLabel {
        name: "LblBonos"
        caption: qsTr("البونص")
        text: root.bons
    }
    ValueLabel {
        name: "LblPrice"
        caption: qsTr("السعر")
        text: root.price
    }
    ValueLabel {
        name: "LblPrice0"
        caption: qsTr("الخصم")
        text: root.discount
    }
}
