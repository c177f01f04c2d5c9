// A box for a new note above the list of notes.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit
import Vendaro.Transactions

Section {
    id: root

    required property NotesScreen view

    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.gap

        InputField {
            objectName: "TxtNote"
            Layout.fillWidth: true
            placeholderText: qsTr("اكتب ملاحظة جديدة")
            text: root.view.note
            onTextEdited: root.view.note = text
            onAccepted: root.view.add()
        }
        ActionButton {
            objectName: "CmdAdd"
            enabled: root.view.note.trim() !== ""
            kind: ActionButton.Primary
            iconName: "plus"
            text: qsTr("إضافة")
            onClicked: root.view.add()
        }
    }
    RowList {
        objectName: "Lst"
        Layout.fillWidth: true
        Layout.fillHeight: true
        model: root.view.rows
        emptyText: qsTr("لا توجد ملاحظات")
        delegate: ListRow {
            id: note

            required property int code
            required property string msg
            required property string dat

            down: false

            Caption {
                objectName: "TxtName2"
                Layout.preferredWidth: 40
                text: note.code
            }
            PlainLabel {
                objectName: "TxtName"
                Layout.fillWidth: true
                text: note.msg
                wrapMode: Text.Wrap
            }
            Caption {
                objectName: "TxtName0"
                text: note.dat
            }
            ActionButton {
                objectName: "CmdDelete"
                kind: ActionButton.Danger
                iconName: "delete"
                text: qsTr("حذف")
                onClicked: root.view.DeleteCode(note.code)
            }
        }
    }
}
