// An item's picture, which can be enlarged to its album picture.
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit
import Vendaro.ItemViews

CalloutPopup {
    id: root

    required property PictureZoom zoom

    objectName: "AlertMe"
    callout: zoom
    heading: zoom.name
    x: zoom.isEnlarged ? 0 : place.x
    y: zoom.isEnlarged ? 0 : place.y
    // Never beyond the window, where the close button would be out of reach.
    width: zoom.isEnlarged && parent ? Math.min(1350, parent.width) : 550
    height: zoom.isEnlarged && parent ? Math.min(1000, parent.height) : 480

    StoredPicture {
        objectName: "img"
        Layout.fillWidth: true
        Layout.fillHeight: true
        detail: 1300
        source: root.zoom.picture
        fillMode: root.zoom.isEnlarged ? Image.Stretch : Image.PreserveAspectFit
    }
    RowLayout {
        Layout.fillHeight: false

        ActionButton {
            objectName: "CmdEnlarge"
            Layout.fillWidth: true
            enabled: !root.zoom.isEnlarged
            iconName: "fullscreen"
            text: qsTr("تكبير")
            onClicked: root.zoom.enlarge()
        }
        PopupCloseButton {
            callout: root.zoom
        }
    }
}
