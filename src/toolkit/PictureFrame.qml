// One picture, or a placeholder where there is none.
import QtQuick
import Vendaro.Toolkit

Rectangle {
    property alias source: picture.source
    readonly property alias isBlank: picture.isBlank

    radius: Theme.radius
    color: Theme.ground

    StillPicture {
        id: picture
        anchors.fill: parent
        anchors.margins: Theme.gap
    }
    EmptyHint {
        anchors.centerIn: parent
        visible: picture.isBlank
        iconName: "image"
        text: qsTr("لا توجد صورة")
    }
}
