// The customer's picture.
import QtQuick
import Vendaro.Toolkit
import Vendaro.GPS

Item {
    id: page

    required property CustomerPictureScreen view

    Image {
        id: picture
        objectName: "IMG"
        anchors.fill: parent
        asynchronous: true
        fillMode: Image.PreserveAspectFit
        source: page.view.picture
    }
    EmptyHint {
        anchors.centerIn: parent
        visible: picture.status !== Image.Ready
        iconName: "image"
        text: qsTr("لا توجد صورة لهذا الزبون")
    }
}
