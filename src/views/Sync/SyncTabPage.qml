// The frame around the download and the data-file load.
import QtQuick
import Vendaro.Toolkit
import Vendaro.Sync

ScreenPage {
    id: page

    required property SyncTabScreen view

    heading: qsTr("تنزيل البيانات")
    navigation: HomeButton {
        onClicked: page.view.goHome()
    }

    NavigatorPane {
        anchors.fill: parent
        navigator: page.view.content
    }
}
