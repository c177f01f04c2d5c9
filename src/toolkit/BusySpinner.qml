// Turns for as long as it is visible.
import QtQuick

Item {
    id: root

    property alias color: icon.color

    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    Accessible.role: Accessible.Animation
    Accessible.name: qsTr("جارٍ العمل")

    Icon {
        id: icon
        anchors.centerIn: parent
        size: 32
        source: "autorenew"

        NumberAnimation on rotation {
            from: 0
            to: 360
            duration: 1100
            loops: Animation.Infinite
            running: root.visible
        }
    }
}
