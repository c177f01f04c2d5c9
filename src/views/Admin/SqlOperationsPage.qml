// Database maintenance.
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit
import Vendaro.Admin

ScreenPage {
    id: page

    required property MaintenanceScreen view

    component Tool: ActionButton {
        Layout.fillWidth: true
    }

    heading: qsTr("صيانة قاعدة البيانات")
    title: "DbAdmin"
    navigation: HomeButton {
        onClicked: page.view.goHome()
    }
    actions: [
        BarButton { objectName: "OpenItems"; iconName: "package-variant-closed"; text: qsTr("الأصناف"); onClicked: page.view.openItems() },
        BarButton { objectName: "OpenCustomers"; iconName: "account-multiple"; text: qsTr("الزبائن"); onClicked: page.view.openCustomers() },
        BarButton { objectName: "OpenCategories"; iconName: "file-tree"; text: qsTr("الفئات"); onClicked: page.view.openCategories() }
    ]

    RowLayout {
        anchors.fill: parent
        spacing: Theme.margin

        Section {
            Layout.preferredWidth: 680
            heading: qsTr("جملة الأوامر ونتيجتها")

            NoteField {
                name: "TxtSQL"
                Layout.fillWidth: true
                Layout.fillHeight: true
                input.horizontalAlignment: TextEdit.AlignRight
                text: page.view.text
                onEdited: text => page.view.text = text
            }
            RowLayout {
                Layout.fillHeight: false
                spacing: Theme.gap

                Tool {
                    objectName: "CmdRun"
                    kind: ActionButton.Primary
                    iconName: "play"
                    text: qsTr("تنفيذ")
                    onClicked: page.view.run()
                }
                Tool {
                    objectName: "CmdFillCustomers"
                    iconName: "script"
                    text: qsTr("جملة حذف الزبائن المحليين")
                    onClicked: page.view.fillDeleteLocalCustomers()
                }
                Tool {
                    objectName: "CmdFillAssortment"
                    iconName: "script"
                    text: qsTr("جملة إدراج كل الأصناف")
                    onClicked: page.view.fillWholeAssortment()
                }
            }
        }
        Section {
            Layout.preferredWidth: 300
            heading: qsTr("الجداول")

            Tool { objectName: "CmdCreate"; iconName: "database-plus"; text: qsTr("إنشاء وإعادة بناء"); onClicked: page.view.createAndRebuild() }
            Tool { objectName: "CmdRebuild"; iconName: "wrench"; text: qsTr("إعادة بناء"); onClicked: page.view.rebuild() }
            Filler {}
            Notice {
                Layout.fillWidth: true
                kind: Notice.Warning
                text: qsTr("الحذف فوري ويشمل المستندات التي لم تُرسل.")
            }
            Tool {
                objectName: "CmdClearDocuments"
                kind: ActionButton.Danger
                iconName: "delete-sweep"
                text: qsTr("حذف كل المستندات")
                onClicked: page.view.clearDocuments()
            }
            Tool {
                objectName: "CmdDrop"
                kind: ActionButton.Danger
                iconName: "database-minus"
                text: qsTr("حذف الجداول")
                onClicked: page.view.dropTables()
            }
        }
    }
}
