// An icon on a tinted disc.
import QtQuick

Rectangle {
    id: root

    property alias source: icon.source
    property alias iconColor: icon.color
    property int size: Theme.touch

    implicitWidth: size
    implicitHeight: size
    radius: size / 2
    color: Theme.accentSoft

    Icon {
        id: icon
        anchors.centerIn: parent
        size: Math.round(root.size * 0.55)
    }
}
