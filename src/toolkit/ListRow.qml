// A touchable row of a RowList. Its children are laid out side by side.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

AbstractButton {
    id: root

    required property int index
    property bool selected: false
    default property alias cells: cellRow.data

    width: ListView.view ? ListView.view.width : implicitWidth
    implicitHeight: Math.max(Theme.rowHeight, implicitContentHeight + topPadding + bottomPadding)
    horizontalPadding: Theme.margin
    verticalPadding: 4
    spacing: Theme.margin
    focusPolicy: Qt.NoFocus

    background: Rectangle {
        radius: Theme.gap
        color: root.down ? Theme.accentPressed : root.selected ? Theme.accentSoft : "transparent"

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.line
            visible: !root.selected
        }
    }
    contentItem: RowLayout {
        id: cellRow
        spacing: root.spacing
    }
}
