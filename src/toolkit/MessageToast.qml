// The application's short message. Touches pass through it, so it never holds the salesman up.
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit

Rectangle {
    id: root

    required property Messages messages

    implicitWidth: content.implicitWidth + 2 * Theme.margin
    implicitHeight: Math.max(Theme.rowHeight, content.implicitHeight + Theme.margin)
    radius: Theme.radius
    border.color: Theme.inverse
    color: messages.isFailure ? Theme.danger : Theme.ink
    visible: messages.text !== ""
    LayoutMirroring.enabled: true
    LayoutMirroring.childrenInherit: true
    Accessible.role: Accessible.AlertMessage
    Accessible.name: messages.text

    RowLayout {
        id: content
        anchors.centerIn: parent
        spacing: Theme.margin

        Icon {
            source: root.messages.isFailure ? "alert-circle" : "check-circle"
            color: Theme.inverse
        }
        ColumnLayout {
            spacing: 0

            PlainLabel {
                objectName: "Message"
                Layout.fillWidth: true
                Layout.maximumWidth: 720
                text: root.messages.text
                color: Theme.inverse
                font.bold: true
                wrapMode: Text.Wrap
            }
            Caption {
                Layout.fillWidth: true
                Layout.maximumWidth: 720
                visible: text !== ""
                text: root.messages.detail
                color: Theme.inverse
            }
        }
    }
}
