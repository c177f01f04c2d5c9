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

    Row {
        anchors.centerIn: parent
        spacing: 6

        Caption {
            id: captionLabel
            // A long number takes the caption's room; the caption shrinks, and where even small type does not
            // fit, the value stands alone rather than beside a caption cut to "…".
            width: Math.max(0, Math.min(Math.ceil(implicitWidth), root.width - value.width - 10))
            height: root.height
            elide: Text.ElideNone
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
            visible: width > 0 && contentWidth <= width + 1
        }
        PlainLabel {
            id: value
            height: root.height
            color: text === "0" ? Theme.muted : Theme.ink
            font.bold: text !== "0"
        }
    }
}
