// The action bar's way back.
import QtQuick

BarButton {
    objectName: "CmdBack"
    iconName: "arrow-right"
    text: qsTr("رجوع")
}
