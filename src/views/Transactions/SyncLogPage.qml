// A day chooser above that day's download log.
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit
import Vendaro.Transactions

ScreenPage {
    id: page

    required property SyncLogScreen view

    heading: qsTr("سجل التنزيل")
    navigation: HomeButton {
        onClicked: page.view.goHome()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.margin

        DayChooser {
            picker: page.view.day
            onStepped: days => page.view.step(days)
        }
        Section {
            RowList {
                objectName: "Lst"
                Layout.fillWidth: true
                Layout.fillHeight: true
                model: page.view.lines
                emptyText: qsTr("لم يُنزَّل شيء في هذا اليوم")
                delegate: ListRow {
                    id: line

                    required property string log
                    required property string dat

                    implicitHeight: Theme.touch

                    PlainLabel {
                        objectName: "TxtName"
                        Layout.fillWidth: true
                        text: line.log
                    }
                    Caption {
                        objectName: "TxtName0"
                        text: line.dat
                    }
                }
            }
        }
    }
}
