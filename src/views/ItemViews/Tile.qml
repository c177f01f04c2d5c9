// The card of an item or an offer: its picture, name, code and price above a row of values.
// A wide tile has its picture at the side. Its children are the values.
import QtQuick
import QtQuick.Templates as T
import Vendaro.Toolkit

T.AbstractButton {
    id: root

    required property int index
    required property string picture
    required property string price
    property string codeText
    property string note
    property string noteName
    property bool selected: false
    property bool coversPrice: false
    property bool wide: false
    readonly property GridView grid: GridView.view as GridView
    readonly property alias image: image
    property alias values: valueRow.data

    width: grid ? grid.cellWidth : 0
    height: grid ? grid.cellHeight : 0
    focusPolicy: Qt.NoFocus

    Rectangle {
        anchors.fill: parent
        anchors.margins: 3
        radius: Theme.radius
        color: root.down ? Theme.accentSoft : Theme.card
        border.color: root.selected ? Theme.accent : Theme.line
        border.width: root.selected ? 3 : 1
    }
    StoredPicture {
        id: image
        objectName: "TheImg"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 12
        width: root.wide ? 72 : root.width - 24
        height: root.wide ? 72 : root.height - 136 - noteLabel.height
        detail: root.height > 240 ? 400 : 160
        fitsBox: true
        source: root.picture
    }
    PlainLabel {
        objectName: "TxtName"
        anchors.left: root.wide ? image.right : parent.left
        anchors.right: parent.right
        anchors.margins: 12
        anchors.bottom: priceLabel.top
        anchors.bottomMargin: 0
        height: 46
        text: root.text
        font.pixelSize: root.width > 240 ? Theme.body : Theme.small
        font.bold: true
        lineHeightMode: Text.FixedHeight
        lineHeight: 21
        wrapMode: Text.Wrap
        maximumLineCount: 2
    }
    // In the corner under the serial, where the picture leaves room: beside a long price it would be cut.
    Caption {
        id: codeLabel
        objectName: "TxtCode"
        anchors.left: parent.left
        anchors.leftMargin: 12
        y: Theme.gap + 20
        width: Math.min(Math.ceil(implicitWidth), Math.round(root.width * 0.36))
        text: root.codeText
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 9
    }
    Heading {
        id: priceLabel
        objectName: root.coversPrice ? "LblPrice1" : "LblPrice"
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.bottom: noteLabel.top
        height: 28
        text: root.coversPrice ? "•••" : root.price
    }
    // A line of its own under the price: beside a long code it would be cut.
    Caption {
        id: noteLabel
        objectName: root.noteName
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.bottom: valueRow.top
        height: text !== "" ? 20 : 0
        visible: text !== ""
        text: root.coversPrice ? "" : root.note
        horizontalAlignment: Text.AlignRight
    }
    Row {
        id: valueRow
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 10
        height: 40
        spacing: 4
    }
}
