// One entry of the dashboard's menu. Those that take a document are tinted.
import QtQuick
import QtQuick.Controls.Basic
import Vendaro.Toolkit

AbstractButton {
    id: root

    required property int index
    required property string img
    required property string txt
    required property bool takesDocument
    required property bool works
    property bool selected: false

    text: txt
    enabled: works
    opacity: enabled ? 1 : 0.45
    focusPolicy: Qt.NoFocus

    Rectangle {
        anchors.fill: parent
        anchors.margins: 2
        radius: Theme.gap
        color: root.selected ? Theme.accent : root.down ? Theme.accentPressed
                                            : root.takesDocument ? Theme.accentSoft : Theme.stripe
    }
    Column {
        anchors.centerIn: parent

        Icon {
            objectName: "IMG"
            anchors.horizontalCenter: parent.horizontalCenter
            source: root.img
            color: root.selected ? Theme.inverse : Theme.accent
        }
        Caption {
            text: root.text
            color: root.selected ? Theme.inverse : Theme.ink
            font.bold: true
        }
    }
}
