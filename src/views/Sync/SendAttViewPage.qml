// The photographs' upload.
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit

SendLayout {
    waiting: Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        EmptyHint {
            anchors.centerIn: parent
            iconName: "image-multiple"
            text: qsTr("تُرسل كل الصور المحفوظة للزبائن دفعة واحدة")
        }
    }
}
