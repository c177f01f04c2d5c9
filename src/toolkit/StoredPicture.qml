// A picture from the database, and a placeholder while there is none to show.
import QtQuick

Image {
    id: root

    // The longest side that is worth decoding, which also sizes the placeholder. It is fixed, so that a new layout
    // does not load the picture again.
    property int detail: 200
    // Decoded to fit the picture's own box instead, for a box that keeps its size: a picture drawn at the size
    // that it was decoded is copied to the screen, where one drawn smaller is scaled again at every frame.
    property bool fitsBox: false
    property string placeholder: "package-variant"
    property color placeholderColor: Theme.accentPressed

    asynchronous: true
    fillMode: Image.PreserveAspectFit
    sourceSize.width: fitsBox ? Math.max(1, width) : detail
    sourceSize.height: fitsBox ? Math.max(1, height) : detail

    Icon {
        objectName: "Placeholder"
        anchors.centerIn: parent
        visible: root.status !== Image.Ready || root.implicitWidth <= 1
        source: root.placeholder
        size: Math.min(root.detail / 4, 96)
        color: root.placeholderColor
    }
}
