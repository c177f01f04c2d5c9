// The yes and the no at the foot of a pop-up.
import QtQuick
import QtQuick.Layouts

RowLayout {
    id: root

    readonly property alias confirm: confirmButton
    readonly property alias cancel: cancelButton

    signal confirmed
    signal cancelled

    spacing: Theme.gap
    Layout.topMargin: Theme.gap
    Layout.fillHeight: false

    ActionButton {
        id: confirmButton
        objectName: "CmdConfirm"
        Layout.fillWidth: true
        kind: ActionButton.Primary
        iconName: "check"
        text: qsTr("موافق")
        onClicked: root.confirmed()
    }
    ActionButton {
        id: cancelButton
        objectName: "CmdCancel"
        Layout.fillWidth: true
        iconName: "close"
        text: qsTr("إلغاء")
        onClicked: root.cancelled()
    }
}
