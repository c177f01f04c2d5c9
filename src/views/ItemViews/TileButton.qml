// An icon in the upper corner of a tile.
import QtQuick
import QtQuick.Templates as T
import Vendaro.Toolkit

T.AbstractButton {
    property alias iconName: glyph.source

    objectName: "cmd"
    anchors.right: parent.right
    width: Theme.touch
    height: Theme.touch
    focusPolicy: Qt.NoFocus

    Rectangle {
        anchors.fill: parent
        anchors.margins: Theme.gap
        radius: width / 2
        color: Theme.accentSoft
    }
    Icon {
        id: glyph
        anchors.centerIn: parent
        size: 20
    }
}
