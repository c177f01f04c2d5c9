// The report board.
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit
import Vendaro.Charts

ScreenPage {
    id: page

    required property ReportBoardScreen view

    heading: qsTr("التقارير")
    navigation: HomeButton {
        onClicked: page.view.leave()
    }

    Connections {
        target: page.Window.window
        function onFrameSwapped() { page.view.drawn() }
    }

    RowLayout {
        objectName: "Src"
        anchors.fill: parent
        spacing: Theme.margin

        NavigatorPane {
            Layout.preferredWidth: 216
            Layout.fillHeight: true
            navigator: page.view.menu
        }
        NavigatorPane {
            Layout.fillWidth: true
            Layout.fillHeight: true
            navigator: page.view.report
        }
    }
}
