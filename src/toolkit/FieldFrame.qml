// The box around something that is typed into.
import QtQuick

Rectangle {
    property bool focused: false

    radius: Theme.gap
    color: enabled ? Theme.card : Theme.ground
    border.color: focused ? Theme.accent : enabled ? Theme.outline : Theme.line
    border.width: focused ? 2 : 1
}
