// How far `value` has come towards `to`.
import QtQuick
import QtQuick.Controls.Basic

ProgressBar {
    id: root

    implicitHeight: 12
    background: Rectangle {
        implicitWidth: 160
        radius: height / 2
        color: Theme.line
    }
    contentItem: Item {
        Rectangle {
            anchors.left: parent.left
            width: root.position * parent.width
            height: parent.height
            radius: height / 2
            color: Theme.accent
        }
    }
}
