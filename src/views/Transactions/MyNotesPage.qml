// Every note on the device.
import QtQuick
import Vendaro.Toolkit
import Vendaro.Transactions

ScreenPage {
    id: page

    required property MyNotesScreen view

    heading: qsTr("ملاحظاتي")
    navigation: HomeButton {
        onClicked: page.view.goHome()
    }

    NotesLayout {
        anchors.fill: parent
        view: page.view
    }
}
