// One of the values that share the foot of a tile, under its caption. Both shrink to the cell rather than
// run into the next value; a 0 stays quiet, so that what was entered stands out.
import QtQuick
import Vendaro.Toolkit

Rectangle {
    id: root

    property alias caption: captionLabel.text
    property alias text: value.text
    property alias name: value.objectName
    // How many values share the row.
    property int of: 2

    width: (parent.width - 4 * (of - 1)) / of
    height: parent.height
    radius: 6
    color: Theme.ground

    Caption {
        id: captionLabel
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: 3
        anchors.rightMargin: 3
        height: 14
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideNone
        font.pixelSize: 12
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 9
        // Where even small type does not fit, the value stands alone rather than under a caption cut to "…".
        visible: contentWidth <= width + 1
    }
    PlainLabel {
        id: value
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 3
        anchors.rightMargin: 3
        height: root.height - captionLabel.height
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideNone
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 10
        color: text === "0" ? Theme.muted : Theme.ink
        font.bold: text !== "0"
    }
}
