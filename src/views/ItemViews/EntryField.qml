// One number of the entry panel, beside its caption.
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit
import Vendaro.ItemViews

RowLayout {
    id: root

    required property EntryPanel panel
    required property int field
    property alias caption: captionLabel.text
    // How many first units one of this field's is.
    property alias factor: factorLabel.text
    readonly property alias stepper: stepper

    Layout.fillHeight: false
    spacing: Theme.gap

    Column {
        Layout.preferredWidth: 56

        Caption {
            id: captionLabel
            width: parent.width
            font.bold: true
        }
        Row {
            anchors.left: parent.left
            visible: root.factor !== ""
            spacing: 4

            Caption {
                text: "×"
            }
            Caption {
                id: factorLabel
                objectName: "TxtEqiv"
            }
        }
    }
    Stepper {
        id: stepper
        Layout.fillWidth: true
        Accessible.name: root.caption
        onStepped: step => root.panel.step(root.field, step)
        onValueTapped: root.panel.edit(root.field, name)
    }
}
