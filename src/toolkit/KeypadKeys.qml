// The keys of a keypad, always left to right.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts

GridLayout {
    id: root

    property bool hasPoint: true

    signal keyed(string key)
    signal cleared

    component Key: ActionButton {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumHeight: Theme.touch
        implicitWidth: 64
        implicitHeight: Theme.rowHeight
        font.pixelSize: Theme.large
    }

    columns: 3
    rowSpacing: Theme.gap
    columnSpacing: Theme.gap
    LayoutMirroring.enabled: false

    Repeater {
        model: ["7", "8", "9", "4", "5", "6", "1", "2", "3"]

        Key {
            required property string modelData

            objectName: "Key" + modelData
            text: modelData
            onClicked: root.keyed(text)
        }
    }
    Key {
        objectName: "Key0"
        Layout.columnSpan: root.hasPoint ? 1 : 2
        text: "0"
        onClicked: root.keyed(text)
    }
    Key {
        objectName: "KeyPoint"
        visible: root.hasPoint
        text: "."
        onClicked: root.keyed(text)
    }
    Key {
        objectName: "KeyClear"
        kind: ActionButton.Danger
        text: qsTr("مسح")
        font.pixelSize: Theme.body
        onClicked: root.cleared()
    }
}
