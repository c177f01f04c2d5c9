// The calculator screen.
import QtQuick
import Vendaro.Toolkit
import Vendaro.Tools

ScreenPage {
    id: page

    required property CalculatorScreen view

    heading: qsTr("آلة حاسبة")
    navigation: HomeButton {
        onClicked: page.view.leave()
    }

    View8Page {
        anchors.centerIn: parent
        width: 512
        height: Math.min(parent.height, 560)
        view: page.view
    }
}
