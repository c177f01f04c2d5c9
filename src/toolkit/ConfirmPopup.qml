// Asks before something is given up or deleted.
import QtQuick
import QtQuick.Layouts

CalloutPopup {
    id: root

    property alias text: question.text
    property string confirmText: qsTr("نعم")
    property string confirmIcon: "check"
    property string cancelText: qsTr("تراجع")

    signal confirmed

    PlainLabel {
        id: question
        Layout.fillWidth: true
        wrapMode: Text.Wrap
    }
    PopupButtons {
        confirm.kind: ActionButton.Danger
        confirm.text: root.confirmText
        confirm.iconName: root.confirmIcon
        cancel.text: root.cancelText
        onCancelled: root.callout.dismiss()
        onConfirmed: {
            root.callout.close()
            root.confirmed()
        }
    }
}
