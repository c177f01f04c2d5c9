// What stands where there is nothing to show.
import QtQuick

Column {
    id: root

    property alias text: label.text
    property string iconName: "inbox"

    spacing: Theme.gap

    Icon {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.iconName !== ""
        source: root.iconName
        size: Theme.touch
        color: Theme.outline
    }
    PlainLabel {
        id: label
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTr("لا توجد بيانات للعرض")
        color: Theme.muted
    }
}
