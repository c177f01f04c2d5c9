// One of the values that share the foot of a tile. A 0 stays quiet, so that what was entered stands out.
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
        anchors.right: value.left
        anchors.leftMargin: 6
        height: parent.height
    }
    PlainLabel {
        id: value
        anchors.right: parent.right
        anchors.rightMargin: 6
        height: parent.height
        color: text === "0" ? Theme.muted : Theme.ink
        font.bold: text !== "0"
    }
}
