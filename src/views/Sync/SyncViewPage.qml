// The download: what to fetch and the start beside the progress and the log.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vendaro.Toolkit
import Vendaro.Sync

Item {
    id: page

    required property SyncViewScreen view

    component Option: CheckField {
        required property int box

        Layout.fillWidth: true
        checked: page.view.isTicked(box)
        onToggled: page.view.tick(box, checked)
    }
    component StartPart: AbstractButton {
        id: part

        property int captionAlignment: Text.AlignVCenter

        Layout.fillWidth: true
        Layout.fillHeight: true
        implicitHeight: Theme.touch
        enabled: !page.view.isRunning
        focusPolicy: Qt.NoFocus
        onClicked: page.view.start()
        contentItem: PlainLabel {
            text: part.text
            font: part.font
            color: Theme.inverse
            verticalAlignment: part.captionAlignment
        }
    }

    RowLayout {
        anchors.fill: parent
        spacing: Theme.margin

        Section {
            Layout.fillWidth: false
            Layout.preferredWidth: 400
            heading: qsTr("ما يُنزَّل من الخادم")

            GridLayout {
                Layout.fillHeight: false
                columns: 2
                rowSpacing: 0

                Option { objectName: "CkCustomers"; box: SyncViewScreen.CustomersBox; text: qsTr("الزبائن") }
                Option {
                    objectName: "CkTrans"
                    box: SyncViewScreen.TransactionsBox
                    enabled: !page.view.isRunning
                    text: qsTr("حركات الزبائن")
                }
                Option { objectName: "CkItems"; box: SyncViewScreen.ItemsBox; text: qsTr("الأصناف") }
                Option { objectName: "CkBonose"; box: SyncViewScreen.BonusesBox; text: qsTr("البوانص") }
                Option {
                    objectName: "CkSync"
                    Layout.columnSpan: 2
                    box: SyncViewScreen.FullBox
                    enabled: !page.view.isRunning
                    text: qsTr("تنزيل كامل، لا التغييرات وحدها")
                }
            }
            ActionButton {
                objectName: "LblNewsync0"
                Layout.fillWidth: true
                enabled: !page.view.isRunning
                visible: page.view.offersFullDownload
                kind: ActionButton.Quiet
                iconName: "alert"
                text: qsTr("تنزيل كامل: يستغرق وقتاً أطول")
                onClicked: page.view.start()
            }
            Filler {}
            // The picture and its two captions are one start button, touched anywhere.
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 2 * Theme.touch + 2 * Theme.gap
                radius: Theme.radius
                color: page.view.isRunning ? Theme.outline : Theme.accent

                GridLayout {
                    anchors.fill: parent
                    columns: 2
                    rowSpacing: 0
                    columnSpacing: 0

                    StartPart {
                        objectName: "CmdSync"
                        Layout.rowSpan: 2
                        Layout.fillWidth: false
                        implicitWidth: 112
                        Accessible.name: qsTr("ابدأ التنزيل")

                        Icon {
                            anchors.centerIn: parent
                            size: 64
                            source: "cloud-download"
                            color: Theme.inverse
                        }
                    }
                    StartPart {
                        objectName: "LblSync"
                        text: qsTr("ابدأ التنزيل")
                        font.pixelSize: Theme.large
                        font.bold: true
                        captionAlignment: Text.AlignBottom
                    }
                    StartPart {
                        objectName: "LblNewsync"
                        text: qsTr("تحديث بيانات الجهاز من الخادم")
                        font.pixelSize: Theme.small
                        captionAlignment: Text.AlignTop
                    }
                }
            }
            ActionButton {
                objectName: "OpenSyncFromFile"
                Layout.fillWidth: true
                enabled: !page.view.isRunning
                iconName: "file-import"
                text: qsTr("تحميل من ملف")
                onClicked: page.view.openDataFile()
            }
        }

        Section {
            RowLayout {
                Layout.fillHeight: false
                Layout.minimumHeight: Theme.rowHeight
                spacing: 2 * Theme.margin

                ValueLabel { name: "MainCode"; caption: qsTr("رقم الجهاز"); text: page.view.deviceCode }
                ValueLabel { name: "LblCounter"; caption: qsTr("المُنجز"); text: page.view.counter }
                ValueLabel { name: "LblAllItems"; caption: qsTr("المجموع"); text: page.view.total }
                Filler {}
                Heading {
                    objectName: "xx"
                    text: page.view.status
                }
                BusySpinner {
                    objectName: "bsy"
                    visible: page.view.isRunning
                }
            }
            ProgressStrip {
                objectName: "Progress"
                Layout.fillWidth: true
                to: Math.max(page.view.total, 1)
                value: page.view.counter
            }
            // The first line of the failure, which holds its cause; the log below has the whole text.
            Notice {
                name: "Failure"
                Layout.fillWidth: true
                lineCount: 8
                text: page.view.failure
            }
            RowList {
                id: log

                // The whole log as it stood when a run last began or ended.
                readonly property string text: page.view.logText

                objectName: "Log"
                Layout.fillWidth: true
                Layout.fillHeight: true
                model: page.view.log
                emptyText: qsTr("يظهر سير التنزيل هنا")
                // A fault is shown whole: a server's comes with its cause at the end of a long line.
                delegate: PlainLabel {
                    required property string line

                    width: log.width
                    height: Math.max(32, implicitHeight)
                    text: line
                    wrapMode: Text.Wrap
                    elide: Text.ElideNone
                }
            }
        }
    }
}
