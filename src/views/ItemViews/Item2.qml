// A plain row of a code and a name, without a background.
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit

Item {
    id: root

    required property string code
    required property string name

    width: 229
    height: 54

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Heading {
            objectName: "TxtCode"
            text: root.code
        }
        PlainLabel {
            objectName: "TxtName"
            Layout.fillWidth: true
            text: root.name
            font.bold: true
        }
    }
}
