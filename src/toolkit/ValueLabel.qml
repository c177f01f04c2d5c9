// A value under its caption.
import QtQuick
import QtQuick.Layouts

ColumnLayout {
    id: root

    property alias caption: captionLabel.text
    property alias text: value.text
    property alias color: value.color
    // The objectName of the label that shows the value.
    property alias name: value.objectName
    property bool prominent: false

    spacing: 0
    Layout.fillWidth: false
    Layout.fillHeight: false

    Caption {
        id: captionLabel
        Layout.fillWidth: true
    }
    PlainLabel {
        id: value
        Layout.fillWidth: true
        color: root.prominent ? Theme.accent : Theme.ink
        font.pixelSize: root.prominent ? Theme.large : Theme.body
        font.bold: true
    }
}
