// The keypad, beside the control that it edits.
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit

CalloutPopup {
    id: root

    required property Keypad keypad
    // The item that holds the controls it can edit.
    required property Item fields
    property alias hasPoint: keys.hasPoint

    objectName: "Calculator"
    callout: keypad
    anchorItem: Placement.control(fields, keypad.field)
    width: 304

    InputField {
        objectName: "TxNumbers"
        Layout.fillWidth: true
        numeric: true
        text: root.keypad.entry
        font.pixelSize: Theme.large
        font.bold: true
        horizontalAlignment: TextInput.AlignHCenter
        onTextEdited: root.keypad.type(text)
        onAccepted: root.keypad.accept()
    }
    KeypadKeys {
        id: keys
        onKeyed: key => root.keypad.Bind(key)
        onCleared: root.keypad.clear()
    }
    PopupButtons {
        confirm.objectName: "KeyOk"
        cancel.objectName: "KeyCancel"
        onConfirmed: root.keypad.accept()
        onCancelled: root.keypad.dismiss()
    }
}
