// A check box. Bind `checked` to the screen and write back in `onToggled`.
import QtQuick
import QtQuick.Controls.Basic

AbstractButton {
    id: root

    property string mark: checked ? "checkbox-marked" : "checkbox-blank-outline"

    implicitWidth: Math.max(Theme.touch, implicitContentWidth + rightPadding)
    implicitHeight: Theme.touch
    rightPadding: 36
    checkable: true
    opacity: enabled ? 1 : Theme.disabledOpacity
    focusPolicy: Qt.NoFocus
    Accessible.role: Accessible.CheckBox

    indicator: Icon {
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        size: 28
        source: root.mark
        color: root.checked ? Theme.accent : Theme.muted
    }
    contentItem: PlainLabel {
        text: root.text
    }
}
