// A text box of several lines that scrolls.
import QtQuick
import QtQuick.Controls.Basic

ScrollView {
    id: root

    property alias text: area.text
    property alias placeholderText: area.placeholderText
    property alias readOnly: area.readOnly
    // The objectName of the text area.
    property alias name: area.objectName
    readonly property alias input: area

    // The user changed the text.
    signal edited(string text)

    implicitWidth: 320
    implicitHeight: 96
    contentWidth: availableWidth
    clip: true
    background: FieldFrame {
        focused: area.activeFocus
    }

    TextArea {
        id: area
        padding: 12
        leftPadding: 12
        textFormat: TextEdit.PlainText
        wrapMode: TextEdit.Wrap
        color: Theme.ink
        placeholderTextColor: Theme.muted
        selectionColor: Theme.accent
        selectedTextColor: Theme.inverse
        font.pixelSize: Theme.body
        horizontalAlignment: TextEdit.AlignLeft
        onTextChanged: if (activeFocus) root.edited(text)
    }
}
