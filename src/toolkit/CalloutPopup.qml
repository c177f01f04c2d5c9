// A modal pop-up beside its anchor, open while its Callout is. Its children are laid out in a column.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Layouts
import Vendaro.Toolkit

Popup {
    id: root

    required property Callout callout
    // Without one the pop-up is centred.
    property Item anchorItem
    property string heading
    default property alias content: column.data

    readonly property point place: visible && parent
        ? Placement.beside(anchorItem, Qt.size(width, height), Qt.size(parent.width, parent.height)) : Qt.point(0, 0)

    parent: T.Overlay.overlay
    x: place.x
    y: place.y
    width: 440
    padding: Theme.margin
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose
    visible: callout.isOpen

    T.Overlay.modal: Rectangle {
        color: Theme.scrim
    }
    background: Rectangle {
        radius: Theme.margin
        color: Theme.card
    }
    contentItem: ColumnLayout {
        id: column
        objectName: root.objectName
        spacing: Theme.gap
        LayoutMirroring.enabled: true
        LayoutMirroring.childrenInherit: true

        Heading {
            Layout.fillWidth: true
            visible: text !== ""
            text: root.heading
        }
    }
}
