// The list of records beside the form. Its children are the form's further fields.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit
import Vendaro.Admin

ScreenPage {
    id: root

    required property EditorScreen editor
    property alias listName: list.objectName
    property string newHeading
    property alias fields: form.content

    actions: BarButton {
        objectName: "CmdSave"
        kind: ActionButton.BarPrimary
        iconName: "content-save"
        text: qsTr("حفظ")
        onClicked: root.editor.save()
    }

    RowLayout {
        anchors.fill: parent
        spacing: Theme.margin

        Section {
            Layout.preferredWidth: 360
            padding: Theme.gap

            RowList {
                id: list
                objectName: "Lst"
                Layout.fillWidth: true
                Layout.fillHeight: true
                model: root.editor.rows
                delegate: ListRow {
                    id: record

                    required property string code
                    required property string name

                    selected: index === root.editor.rows.currentRow
                    onClicked: root.editor.choose(index)

                    Caption {
                        // A long code takes its room from the name.
                        Layout.preferredWidth: Math.max(56, implicitWidth)
                        text: record.code
                    }
                    PlainLabel {
                        Layout.fillWidth: true
                        text: record.name
                    }
                }
            }
        }
        Section {
            id: form
            Layout.preferredWidth: 640
            heading: root.editor.isNew ? root.newHeading : qsTr("تعديل السجل المختار")

            RowLayout {
                Layout.fillHeight: false
                spacing: Theme.margin

                FormField {
                    name: "TxtCode"
                    caption: qsTr("الرقم")
                    enabled: false
                    text: root.editor.code
                }
                FormField {
                    name: "TxtName"
                    Layout.preferredWidth: 560
                    caption: qsTr("الاسم")
                    text: root.editor.name
                    onEdited: text => root.editor.name = text
                }
            }
        }
    }
}
