// The data-file load: a folder browser beside the other two sources and the outcome.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit
import Vendaro.Sync

Item {
    id: page

    required property SyncFromFileScreen view

    RowLayout {
        anchors.fill: parent
        spacing: Theme.margin

        Section {
            Layout.preferredWidth: 1

            RowLayout {
                Layout.fillHeight: false
                spacing: Theme.gap

                BackButton {
                    kind: ActionButton.Secondary
                    onClicked: page.view.goBack()
                }
                Heading {
                    Layout.fillWidth: true
                    text: qsTr("ملف على الجهاز")
                }
                ActionButton {
                    objectName: "CmdUp"
                    enabled: page.view.canGoUp
                    iconName: "arrow-up"
                    text: qsTr("المجلد الأعلى")
                    onClicked: page.view.goUp()
                }
            }
            Caption {
                objectName: "currentDirLabel"
                Layout.fillWidth: true
                text: page.view.folder
                elide: Text.ElideMiddle
            }
            RowList {
                id: listing
                objectName: "fileListing"
                Layout.fillWidth: true
                Layout.fillHeight: true
                model: page.view.entries
                chosenRow: page.view.entries.currentRow
                emptyText: qsTr("المجلد فارغ")
                delegate: ListRow {
                    id: entry

                    required property string name
                    required property bool isFolder

                    text: name
                    selected: index === listing.chosenRow
                    onClicked: page.view.choose(index)

                    Icon {
                        source: entry.isFolder ? "folder" : "file-outline"
                    }
                    PlainLabel {
                        Layout.fillWidth: true
                        text: entry.name
                    }
                }
            }
            ActionButton {
                objectName: "Cmd"
                Layout.fillWidth: true
                kind: ActionButton.Primary
                enabled: page.view.canLoad
                iconName: "file-import"
                text: qsTr("تحميل الملف المختار")
                onClicked: page.view.Load()
            }
        }

        Section {
            Layout.preferredWidth: 1

            RowLayout {
                Layout.fillHeight: false
                spacing: 2 * Theme.margin

                ValueLabel { name: "MainCode"; caption: qsTr("رقم الجهاز"); text: page.view.deviceCode }
                ValueLabel { name: "LblCounter"; caption: qsTr("المُنجز"); text: "0" }
                ValueLabel { name: "LblAllItems"; caption: qsTr("المجموع"); text: "0" }
                Filler {}
            }
            GridLayout {
                Layout.fillHeight: false
                columns: 2
                rowSpacing: Theme.gap
                columnSpacing: Theme.gap

                FormField {
                    name: "TxtUrl"
                    caption: qsTr("عنوان ملف الجهاز على الخادم")
                    text: page.view.url
                    onEdited: text => page.view.url = text
                }
                ActionButton {
                    objectName: "CmdDownload"
                    Layout.alignment: Qt.AlignBottom
                    Layout.preferredWidth: 120
                    iconName: "download"
                    text: qsTr("تنزيل")
                    onClicked: page.view.download()
                }
                FormField {
                    name: "TxtIpad"
                    caption: qsTr("اسم ملف مرفق مع التطبيق")
                    text: page.view.packagedName
                    onEdited: text => page.view.packagedName = text
                }
                ActionButton {
                    objectName: "CmdLoadPackaged"
                    Layout.alignment: Qt.AlignBottom
                    Layout.preferredWidth: 120
                    enabled: page.view.canLoadPackaged
                    iconName: "package-variant"
                    text: qsTr("تحميل")
                    onClicked: page.view.loadPackaged()
                }
            }
            Notice {
                Layout.fillWidth: true
                kind: Notice.Warning
                text: qsTr("التحميل يستبدل أصناف الجهاز وزبائنه بما في الملف.")
            }
            NoteField {
                name: "Log"
                Layout.fillWidth: true
                Layout.fillHeight: true
                readOnly: true
                placeholderText: qsTr("تظهر نتيجة التحميل هنا")
                text: page.view.log
            }
        }
    }
}
