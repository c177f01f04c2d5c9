// One entry of the home menu. The day's work is drawn large, the rest compact.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vendaro.Toolkit

AbstractButton {
    id: root

    property string iconName
    // Makes the tile a large one.
    property string hint
    property bool primary: false

    readonly property bool large: hint !== ""

    implicitWidth: 100
    implicitHeight: Theme.touch
    padding: large ? Theme.margin : Theme.gap
    opacity: enabled ? 1 : Theme.disabledOpacity
    focusPolicy: Qt.NoFocus
    Layout.fillWidth: true
    Layout.fillHeight: true

    background: Rectangle {
        radius: Theme.radius
        color: root.primary ? (root.down ? Theme.accentDark : Theme.accent)
                            : root.down ? Theme.accentPressed : root.large ? Theme.card : Theme.ground
        border.color: Theme.line
        border.width: root.large && !root.primary ? 1 : 0
    }
    contentItem: GridLayout {
        columns: root.large ? 2 : 1
        columnSpacing: 12
        rowSpacing: 0

        IconBadge {
            Layout.alignment: root.large ? Qt.AlignCenter : Qt.AlignHCenter | Qt.AlignBottom
            size: 56
            color: root.large ? Theme.accentSoft : "transparent"
            implicitHeight: root.large ? size : 40
            source: root.iconName
        }
        Column {
            Layout.fillWidth: true
            Layout.alignment: root.large ? Qt.AlignVCenter : Qt.AlignTop

            PlainLabel {
                width: parent.width
                text: root.text
                color: root.primary ? Theme.inverse : Theme.ink
                font.pixelSize: root.large ? Theme.large : Theme.body
                font.bold: root.large
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.small
                horizontalAlignment: root.large ? Text.AlignLeft : Text.AlignHCenter
            }
            Caption {
                width: parent.width
                visible: root.large
                text: root.hint
                color: root.primary ? Theme.accentSoft : Theme.muted
            }
        }
    }
}
