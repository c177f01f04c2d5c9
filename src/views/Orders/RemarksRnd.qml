// One of the predefined phrases.
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit

ListRow {
    id: root

    required property string name

    text: name

    PlainLabel {
        objectName: "TxtName"
        Layout.fillWidth: true
        text: root.name
    }
}
