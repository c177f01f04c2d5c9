// Day, month and year, each turned up or down, always left to right.
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit

RowLayout {
    id: root

    required property DayPicker picker
    readonly property string text: picker.text

    component Wheel: Rectangle {
        id: wheel

        property string unit
        property int value

        signal turned(int step)

        implicitWidth: parts.implicitWidth
        implicitHeight: Theme.touch
        radius: Theme.radius
        color: Theme.card
        border.color: Theme.line

        Row {
            id: parts

            ActionButton {
                objectName: "Cmd" + wheel.unit + "Down"
                kind: ActionButton.Quiet
                iconName: "chevron-down"
                onClicked: wheel.turned(-1)
            }
            PlainLabel {
                height: Theme.touch
                text: String(wheel.value).padStart(2, "0")
                font.bold: true
            }
            ActionButton {
                objectName: "Cmd" + wheel.unit + "Up"
                kind: ActionButton.Quiet
                iconName: "chevron-up"
                onClicked: wheel.turned(1)
            }
        }
    }

    spacing: 4
    Layout.fillWidth: false
    Layout.fillHeight: false
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    Wheel {
        unit: "Day"
        value: root.picker.day
        onTurned: step => root.picker.addDays(step)
    }
    Wheel {
        unit: "Month"
        value: root.picker.month
        onTurned: step => root.picker.addMonths(step)
    }
    Wheel {
        unit: "Year"
        value: root.picker.year
        onTurned: step => root.picker.addYears(step)
    }
}
