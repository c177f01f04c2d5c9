// One weekday of the route.
import QtQuick
import QtQuick.Controls.Basic
import Vendaro.Toolkit

AbstractButton {
    id: root

    property bool selected: false
    // Once the salesman has chosen for himself, the days take the route's signal colours.
    property bool highlighted: false

    readonly property color color: highlighted ? (selected ? Theme.routeChosenDay : Theme.routeDay)
                                               : selected ? Theme.accent : Theme.accentSoft

    implicitWidth: 80
    implicitHeight: Theme.touch
    focusPolicy: Qt.NoFocus

    background: Rectangle {
        radius: Theme.radius
        color: root.down ? Qt.darker(root.color, 1.2) : root.color
    }
    contentItem: PlainLabel {
        text: root.text
        color: root.selected ? Theme.inverse : Theme.ink
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
    }
}
