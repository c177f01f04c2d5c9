// An item with the values of its line in the open document, in the order of the entry panel.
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
    required property string unit2
    // The list screen always shows the second unit; elsewhere a line shows its boxes when it holds some.
    property bool showsUnit2: false
    readonly property bool hasUnit2: showsUnit2 || unit2 !== "0"
    readonly property int valueCount: hasUnit2 ? 3 : 2

    text: itemName
    codeText: itemCode
    note: lastPrice ? qsTr("آخر سعر للزبون %1").arg(lastPrice) : ""
    noteName: "LblPrice0"
    // A tile that outlives its screen's layout for a moment has no screen.
    selected: root.view !== null && index === root.view.items.currentRow
    coversPrice: root.view !== null && root.view.coversPrices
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
            visible: root.hasUnit2
            name: "LblUnit2"
            caption: qsTr("كرتونة")
            text: root.unit2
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
