// The bar at the top of a screen: the way out, the heading, then the screen's actions.
import QtQuick
import QtQuick.Layouts

Rectangle {
    id: root

    property string heading
    property string subheading
    property alias navigation: navigationRow.data
    property alias titleContent: titleRow.data
    property alias actions: actionRow.data

    implicitHeight: Theme.barHeight
    color: Theme.accent

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        spacing: Theme.margin

        Row {
            id: navigationRow
            visible: children.length > 0
            spacing: Theme.gap
        }
        PlainLabel {
            Layout.fillWidth: true
            Layout.maximumWidth: Math.ceil(implicitWidth)
            text: root.heading
            color: Theme.inverse
            font.pixelSize: Theme.large
            font.bold: true
        }
        Caption {
            Layout.fillWidth: true
            Layout.preferredWidth: 0
            text: root.subheading
            color: Theme.accentSoft
        }
        Row {
            id: titleRow
            visible: children.length > 0
            spacing: Theme.gap
        }
        Row {
            id: actionRow
            visible: children.length > 0
            spacing: Theme.gap
        }
    }
}
