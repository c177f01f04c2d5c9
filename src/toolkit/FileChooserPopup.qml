// The application's file pop-up: a folder's contents, and for saving the file's name. It asks before replacing.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Layouts
import Vendaro.Toolkit

Popup {
    id: root

    required property FileChooser chooser
    readonly property bool asking: chooser.replacing !== ""

    objectName: "FileChooser"
    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(760, parent.width - 2 * Theme.margin)
    height: parent.height - 2 * Theme.margin
    padding: Theme.margin
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose
    visible: chooser.isOpen

    T.Overlay.modal: Rectangle {
        color: Theme.scrim
    }
    background: Rectangle {
        radius: Theme.margin
        color: Theme.card
    }
    contentItem: ColumnLayout {
        objectName: root.objectName
        spacing: Theme.gap
        LayoutMirroring.enabled: true
        LayoutMirroring.childrenInherit: true

        Heading {
            Layout.fillWidth: true
            text: root.chooser.heading
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            ActionButton {
                objectName: "CmdUp"
                iconName: "arrow-up"
                text: qsTr("للأعلى")
                enabled: !root.chooser.atTop && !root.asking
                onClicked: root.chooser.up()
            }
            PlainLabel {
                objectName: "LblFolder"
                Layout.fillWidth: true
                text: root.chooser.folder
                color: Theme.muted
                // A path reads left to right, and its end matters most.
                LayoutMirroring.enabled: false
                elide: Text.ElideLeft
            }
        }
        RowList {
            objectName: "LstFiles"
            Layout.fillWidth: true
            Layout.fillHeight: true
            enabled: !root.asking
            model: root.chooser.entries
            emptyText: qsTr("المجلد فارغ")
            delegate: ListRow {
                id: entry

                required property string name
                required property bool folder

                selected: !folder && root.chooser.forSaving && name === root.chooser.name
                onClicked: root.chooser.openEntry(index)

                Icon {
                    source: entry.folder ? "folder" : "file-outline"
                    color: Theme.accent
                }
                PlainLabel {
                    Layout.fillWidth: true
                    text: entry.name
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            visible: root.chooser.forSaving
            spacing: Theme.gap

            Caption {
                text: qsTr("اسم الملف")
            }
            InputField {
                objectName: "TxtFileName"
                Layout.fillWidth: true
                enabled: !root.asking
                text: root.chooser.name
                inputMethodHints: Qt.ImhNoPredictiveText
                onTextChanged: root.chooser.name = text
            }
        }
        PlainLabel {
            objectName: "LblRefusal"
            Layout.fillWidth: true
            visible: text !== ""
            text: root.chooser.refusal
            color: Theme.danger
            wrapMode: Text.Wrap
        }
        PlainLabel {
            objectName: "LblReplacing"
            Layout.fillWidth: true
            visible: root.asking
            text: qsTr("يوجد في هذا المجلد ملف باسم «%1». هل تستبدله بالملف الجديد؟").arg(root.chooser.replacing)
            font.bold: true
            wrapMode: Text.Wrap
        }
        PopupButtons {
            visible: root.asking
            confirm.kind: ActionButton.Danger
            confirm.iconName: "swap-horizontal"
            confirm.text: qsTr("استبدال")
            cancel.text: qsTr("تراجع")
            onConfirmed: root.chooser.confirmReplacing()
            onCancelled: root.chooser.dismiss()
        }
        PopupButtons {
            visible: !root.asking
            confirm.visible: root.chooser.forSaving
            confirm.objectName: "CmdSave"
            confirm.iconName: "content-save"
            confirm.text: qsTr("حفظ")
            onConfirmed: root.chooser.save()
            onCancelled: root.chooser.dismiss()
        }
    }
}
