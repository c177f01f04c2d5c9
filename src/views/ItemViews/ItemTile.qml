// An item with the values of its line in the open document.
import QtQuick
import Vendaro.Toolkit
import Vendaro.ItemViews

Tile {
    id: root

    required property ItemEntryScreen view
    required property string itemCode
    required property string itemName
    required property string serial
    required property string lastPrice
    required property string qty
    required property string bonos
    property int valueCount: 2

    text: itemName
    codeText: itemCode
    note: lastPrice ? qsTr("آخر سعر للزبون %1").arg(lastPrice) : ""
    noteName: "LblPrice0"
    selected: index === view.items.currentRow
    coversPrice: view.coversPrices
    onClicked: view.chooseItem(index)
    values: [
        TileValue {
            of: root.valueCount
            name: "LblQty"
            caption: qsTr("كمية")
            text: root.qty
        },
        TileValue {
            of: root.valueCount
            name: "LblBonos"
            caption: qsTr("بونص")
            text: root.bonos
        }
    ]

    Caption {
        objectName: "TxtSerial"
        anchors.left: parent.left
        anchors.leftMargin: 12
        y: Theme.gap
        text: root.serial
    }
}
