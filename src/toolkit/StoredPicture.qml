// A picture from the database, and a placeholder while there is none to show.
import QtQuick

Image {
    id: root

    // The longest side that is worth decoding. It is fixed, so that a new layout does not load the picture again.
    property int detail: 200
    property string placeholder: "package-variant"
    property color placeholderColor: Theme.accentPressed

    asynchronous: true
    fillMode: Image.PreserveAspectFit
    sourceSize.width: detail
    sourceSize.height: detail

    Icon {
        objectName: "Placeholder"
        anchors.centerIn: parent
        visible: root.status !== Image.Ready || root.implicitWidth <= 1
        source: root.placeholder
        size: Math.min(root.detail / 4, 96)
        color: root.placeholderColor
    }
}
