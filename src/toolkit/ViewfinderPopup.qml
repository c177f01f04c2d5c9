// The camera's picture, with the shutter beneath it.
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit

CalloutPopup {
    id: root

    required property Viewfinder viewfinder

    objectName: "Viewfinder"
    callout: viewfinder
    width: 640

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 440
        color: Theme.ink

        Loader {
            anchors.fill: parent
            active: root.visible
            source: "CameraPreview.qml"
            onLoaded: root.viewfinder.preview(item)
        }
    }
    PopupButtons {
        confirm.text: qsTr("التقاط")
        confirm.iconName: "camera"
        onConfirmed: root.viewfinder.shoot()
        onCancelled: root.viewfinder.dismiss()
    }
}
