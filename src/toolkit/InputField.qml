// A one-line text box. Bind `text` to the screen and write back in `onTextEdited`.
import QtQuick
import QtQuick.Controls.Basic

TextField {
    id: root

    // Asks the device for its number keyboard.
    property bool numeric: false

    implicitWidth: 160
    implicitHeight: Theme.touch
    leftPadding: 12
    rightPadding: 12
    color: enabled ? Theme.ink : Theme.muted
    placeholderTextColor: Theme.muted
    selectionColor: Theme.accent
    selectedTextColor: Theme.inverse
    font.pixelSize: Theme.body
    horizontalAlignment: TextInput.AlignLeft
    verticalAlignment: TextInput.AlignVCenter
    inputMethodHints: numeric ? Qt.ImhFormattedNumbersOnly : Qt.ImhNone
    background: FieldFrame {
        focused: root.activeFocus
    }
}
