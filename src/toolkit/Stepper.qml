// A number between a minus and a plus. The steps act on touch-down, and a tap on the number asks for the keypad.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

ColumnLayout {
    id: root

    property alias caption: captionLabel.text
    property alias text: value.text
    // The objectNames of the three controls.
    property alias name: value.objectName
    property alias minusName: minus.objectName
    property alias plusName: plus.objectName

    signal stepped(int step)
    signal valueTapped

    spacing: 2
    Layout.fillHeight: false

    Caption {
        id: captionLabel
        Layout.fillWidth: true
        visible: text !== ""
    }
    RowLayout {
        spacing: 4
        LayoutMirroring.enabled: false

        ActionButton {
            id: minus
            iconName: "minus"
            Accessible.name: qsTr("إنقاص %1").arg(root.caption)
            onPressed: root.stepped(-1)
        }
        AbstractButton {
            id: value
            Layout.fillWidth: true
            // The number fits at the small type, up to the longest amount of the company's data.
            Layout.minimumWidth: Math.max(Theme.touch, Math.min(shown.advanceWidth, longest.advanceWidth) + leftPadding
                                          + rightPadding)
            implicitWidth: 72
            implicitHeight: Theme.touch
            padding: 4
            focusPolicy: Qt.NoFocus
            onClicked: root.valueTapped()
            background: FieldFrame {
                focused: value.down
            }
            TextMetrics {
                id: shown
                text: value.text
                font.pixelSize: Theme.small
                font.bold: true
            }
            TextMetrics {
                id: longest
                text: Theme.longestAmount
                font: shown.font
            }
            contentItem: PlainLabel {
                text: value.text
                color: enabled ? Theme.ink : Theme.muted
                font.pixelSize: Theme.large
                font.bold: true
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.small
                horizontalAlignment: Text.AlignHCenter
            }
        }
        ActionButton {
            id: plus
            kind: ActionButton.Primary
            iconName: "plus"
            Accessible.name: qsTr("زيادة %1").arg(root.caption)
            onPressed: root.stepped(1)
        }
    }
}
