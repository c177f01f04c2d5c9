// The action bar's way to the home screen.
import QtQuick

BarButton {
    objectName: "CmdHome"
    iconName: "home"
    text: qsTr("الرئيسية")
}
