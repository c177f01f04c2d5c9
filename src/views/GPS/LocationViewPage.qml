// The customer's position, with tabs for the map and his picture.
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit
import Vendaro.GPS

Section {
    id: page

    required property LocationScreen view

    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.gap

        ActionButton {
            objectName: "OpenGPSView"
            iconName: "map"
            text: qsTr("الخريطة")
            selected: page.view.tabs.selectedIndex === 0
            onClicked: page.view.tabs.selectedIndex = 0
        }
        ActionButton {
            objectName: "OpenGPSImageView"
            iconName: "image"
            text: qsTr("الصورة")
            selected: page.view.tabs.selectedIndex === 1
            onClicked: page.view.tabs.selectedIndex = 1
        }
        Filler {}
        ValueLabel { name: "TxtX"; Layout.preferredWidth: 120; caption: qsTr("خط العرض"); text: page.view.latitude }
        ValueLabel { name: "TxtY"; Layout.preferredWidth: 120; caption: qsTr("خط الطول"); text: page.view.longitude }
    }
    NavigatorPane {
        Layout.fillWidth: true
        Layout.fillHeight: true
        navigator: page.view.tabs
    }
}
