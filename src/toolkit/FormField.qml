// A text box under its caption.
import QtQuick
import QtQuick.Layouts

ColumnLayout {
    id: root

    property alias caption: captionLabel.text
    property alias text: input.text
    property alias numeric: input.numeric
    property alias readOnly: input.readOnly
    // The objectName of the box.
    property alias name: input.objectName
    readonly property alias input: input

    signal edited(string text)

    spacing: 2
    Layout.fillWidth: true
    Layout.fillHeight: false
    Layout.preferredWidth: 160

    Caption {
        id: captionLabel
        Layout.fillWidth: true
    }
    InputField {
        id: input
        Layout.fillWidth: true
        Accessible.name: root.caption
        onTextEdited: root.edited(text)
    }
}
