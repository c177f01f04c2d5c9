// An item's picture, large. Touching it closes it.
import QtQuick
import QtQuick.Templates as T
import QtQuick.Layouts
import Vendaro.Toolkit
import Vendaro.ItemViews

CalloutPopup {
    id: root

    required property PictureZoom zoom

    objectName: "AlertMe"
    callout: zoom
    heading: zoom.name
    width: 520

    T.AbstractButton {
        objectName: "img"
        Layout.fillWidth: true
        implicitHeight: 400
        Accessible.name: root.zoom.name
        onClicked: root.zoom.close()

        StoredPicture {
            anchors.fill: parent
            detail: 800
            source: root.zoom.picture
        }
    }
    PopupCloseButton {
        callout: root.zoom
    }
}
