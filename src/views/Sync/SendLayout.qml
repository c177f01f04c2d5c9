// What waits to be sent, beside the warehouse and the send button.
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit
import Vendaro.Sync

RowLayout {
    id: root

    required property SendScreen view
    property alias waiting: waitingCard.content
    property alias actions: moreActions.data
    property alias sendName: sendButton.objectName
    property alias hint: hintLabel.text

    spacing: Theme.margin

    Section {
        id: waitingCard

        Notice {
            name: "er"
            Layout.fillWidth: true
            text: root.view.error
        }
    }
    Section {
        Layout.fillWidth: false
        Layout.preferredWidth: 288

        Heading {
            objectName: "ww1"
            visible: root.view.needsWarehouse
            text: qsTr("مخزن الترحيل")
        }
        PickList {
            objectName: "WHL"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.view.needsWarehouse
            rows: root.view.warehouses
            showsCodes: true
            emptyText: qsTr("لم تصل قائمة المخازن")
        }
        PlainLabel {
            id: hintLabel
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !root.view.needsWarehouse
            color: Theme.muted
            wrapMode: Text.Wrap
            verticalAlignment: Text.AlignTop
        }
        Notice {
            name: "ww2"
            Layout.fillWidth: true
            kind: Notice.Warning
            text: root.view.warning
        }
        ActionButton {
            id: sendButton
            objectName: "Cmd"
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.barHeight
            visible: !root.view.isBusy
            enabled: root.view.canSend
            kind: ActionButton.Primary
            iconName: "cloud-upload"
            text: qsTr("إرسال إلى الشركة")
            onClicked: root.view.send()
        }
        BusySpinner {
            objectName: "bsy"
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.barHeight
            visible: root.view.isBusy
        }
        ColumnLayout {
            id: moreActions
            Layout.fillHeight: false
        }
    }
}
