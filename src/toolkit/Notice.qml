// A message that stays on its screen; hidden while it has no text.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

Control {
    id: root

    enum Kind { Failure, Warning, Information }

    property int kind: Notice.Failure
    property alias text: label.text
    // The objectName of the label.
    property alias name: label.objectName
    property alias lineCount: label.maximumLineCount

    // By kind.
    readonly property color ink: [Theme.danger, Theme.warning, Theme.accent][kind]

    visible: text !== ""
    padding: 12
    background: Rectangle {
        radius: Theme.radius
        color: [Theme.dangerSoft, Theme.warningSoft, Theme.accentSoft][root.kind]
    }
    contentItem: RowLayout {
        spacing: Theme.gap

        Icon {
            source: ["alert-circle", "alert", "information"][root.kind]
            color: root.ink
        }
        PlainLabel {
            id: label
            Layout.fillWidth: true
            color: root.ink
            wrapMode: Text.Wrap
            maximumLineCount: 3
        }
    }
}
