// A button with an icon and a caption.
import QtQuick
import QtQuick.Controls.Basic

AbstractButton {
    id: root

    // Primary is a screen's one main action. Bar stands on the action bar, and BarPrimary is the main action there.
    enum Kind { Secondary, Primary, Quiet, Danger, Bar, BarPrimary }

    property int kind: ActionButton.Secondary
    property string iconName
    // Marks the chosen one of a row of tabs or filters.
    property bool selected: false

    readonly property int look: !selected ? kind : kind === ActionButton.Bar ? ActionButton.BarPrimary : ActionButton.Primary
    // By kind.
    readonly property color ink: [Theme.accent, Theme.inverse, Theme.accent, Theme.danger, Theme.inverse, Theme.accent][look]
    readonly property color fill: [Theme.accentSoft, Theme.accent, "transparent", Theme.dangerSoft, Theme.accentDark, Theme.card][look]

    implicitWidth: Math.max(Theme.touch, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Theme.touch
    horizontalPadding: text ? Theme.margin : 0
    opacity: enabled ? 1 : Theme.disabledOpacity
    focusPolicy: Qt.NoFocus
    font.pixelSize: Theme.body
    font.bold: true

    background: Rectangle {
        radius: Theme.radius
        color: !root.down ? root.fill : root.look === ActionButton.Quiet ? Theme.accentPressed : Qt.darker(root.fill, 1.2)
    }
    contentItem: Item {
        implicitWidth: content.implicitWidth

        Row {
            id: content
            anchors.centerIn: parent
            spacing: Theme.gap

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.iconName !== ""
                source: root.iconName
                color: root.ink
            }
            PlainLabel {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.text !== ""
                text: root.text
                color: root.ink
                font: root.font
            }
        }
    }
}
