// A signature pad under its heading, with the button that wipes it.
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit

Section {
    id: root

    required property Signature signature
    property alias caption: captionLabel.text
    // The objectName of the pad.
    property alias name: pad.objectName

    padding: Theme.gap

    RowLayout {
        Heading {
            id: captionLabel
            Layout.fillWidth: true
            Layout.leftMargin: Theme.gap
        }
        ActionButton {
            objectName: "CmdClear" + root.name
            kind: ActionButton.Quiet
            iconName: "eraser"
            text: qsTr("مسح")
            onClicked: root.signature.clear()
        }
    }
    SignatureCapture {
        id: pad
        Layout.fillWidth: true
        Layout.fillHeight: true
        signature: root.signature
        Accessible.role: Accessible.Canvas
        Accessible.name: root.caption

        FieldFrame {
            anchors.fill: parent
            radius: Theme.radius
            color: "transparent"
        }
    }
}
