// The calculator's display and keys, always left to right.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit
import Vendaro.Tools

Card {
    id: page

    required property CalculatorPane view

    component Key: ActionButton {
        Layout.fillWidth: true
        Layout.fillHeight: true
        implicitWidth: Theme.touch
        font.pixelSize: Theme.large
    }
    component Digit: Key {
        objectName: "btn" + text
        onClicked: page.view.append_number(text)
    }
    component Sign: Key {
        selected: page.view.operation === text
        onClicked: page.view.do_operation(text)
    }

    GridLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width, 480)
        height: parent.height
        columns: 4
        rowSpacing: Theme.gap
        columnSpacing: Theme.gap
        LayoutMirroring.enabled: false

        FieldFrame {
            Layout.columnSpan: 4
            Layout.fillWidth: true
            implicitHeight: Theme.barHeight

            PlainLabel {
                objectName: "txtResult"
                anchors.fill: parent
                anchors.margins: Theme.margin
                text: page.view.display
                font.pixelSize: Theme.large
                font.bold: true
            }
        }
        Key {
            objectName: "btnClr"
            Layout.columnSpan: 2
            kind: ActionButton.Danger
            iconName: "eraser"
            text: qsTr("مسح")
            font.pixelSize: Theme.body
            onClicked: page.view.clear_number()
        }
        Key {
            objectName: "btnDel"
            iconName: "backspace"
            Accessible.name: qsTr("حذف آخر رقم")
            onClicked: page.view.delete_number()
        }
        Sign { objectName: "btnDiv"; text: "/" }
        Digit { text: "7" }
        Digit { text: "8" }
        Digit { text: "9" }
        Sign { objectName: "BtnMul"; text: "*" }
        Digit { text: "4" }
        Digit { text: "5" }
        Digit { text: "6" }
        Sign { objectName: "btnSub"; text: "-" }
        Digit { text: "1" }
        Digit { text: "2" }
        Digit { text: "3" }
        Sign { objectName: "btnAdd"; text: "+" }
        Digit { text: "0"; Layout.columnSpan: 2 }
        Key {
            objectName: "btnEql"
            Layout.columnSpan: 2
            kind: ActionButton.Primary
            text: "="
            onClicked: page.view.display_result()
        }
    }
}
