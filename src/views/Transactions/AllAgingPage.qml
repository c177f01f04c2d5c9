// Every customer's debt by age.
import QtQuick
import Vendaro.Toolkit
import Vendaro.Common

ScreenPage {
    id: page

    required property RowsView view

    heading: qsTr("أعمار الذمم")
    navigation: HomeButton {
        onClicked: page.view.goHome()
    }

    AgingPane {
        anchors.fill: parent
        view: page.view
        showsNames: true
    }
}
