// A white rounded surface. It takes the size of a single layout that fills it.
import QtQuick
import QtQuick.Controls.Basic

Pane {
    id: root

    property color color: Theme.card

    padding: Theme.margin
    background: Rectangle {
        radius: Theme.radius
        color: root.color
        border.color: Theme.line
    }
}
