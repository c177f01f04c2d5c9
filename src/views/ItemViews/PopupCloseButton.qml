// The button at the foot of a pop-up that only shows something.
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit

ActionButton {
    required property Callout callout

    objectName: "CmdClose"
    Layout.fillWidth: true
    kind: ActionButton.Quiet
    iconName: "close"
    text: qsTr("إغلاق")
    onClicked: callout.close()
}
