// The picture last taken, and what can be done with it.
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit
import Vendaro.Orders

ScreenPage {
    id: page

    required property AttachmentScreen view

    heading: qsTr("تصوير")
    actionBarVisible: !view.isPane
    padding: view.isPane ? 0 : Theme.margin
    navigation: BackButton {
        onClicked: page.view.goBack()
    }

    Section {
        anchors.fill: parent

        PictureFrame {
            objectName: "theImage"
            Layout.fillWidth: true
            Layout.fillHeight: true
            source: page.view.picture
        }
        RowLayout {
            Layout.fillHeight: false
            spacing: Theme.gap

            ActionButton {
                objectName: "CmdCamera"
                Layout.fillWidth: true
                selected: page.view.picture === ""
                iconName: "camera"
                text: qsTr("فتح الكاميرا")
                onClicked: page.view.viewfinder.take()
            }
            ActionButton {
                objectName: "CmdSave"
                Layout.fillWidth: true
                enabled: page.view.picture !== ""
                selected: page.view.picture !== ""
                iconName: "content-save"
                text: qsTr("حفظ للزبون")
                onClicked: page.view.save()
            }
            ActionButton {
                objectName: "CmdClear"
                Layout.fillWidth: true
                enabled: page.view.picture !== ""
                iconName: "eraser"
                text: qsTr("إزالة")
                onClicked: page.view.clear()
            }
        }
    }
    ViewfinderPopup {
        viewfinder: page.view.viewfinder
    }
}
