// A date spinner between the steps to the day before and the day after.
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit

RowLayout {
    id: root

    required property DayPicker picker

    signal stepped(int days)

    spacing: Theme.gap
    Layout.fillWidth: false
    Layout.fillHeight: false

    ActionButton {
        objectName: "CmdPreviousDay"
        iconName: "chevron-right"
        text: qsTr("السابق")
        onClicked: root.stepped(-1)
    }
    DateSpinner {
        objectName: "TxtDate"
        picker: root.picker
    }
    ActionButton {
        objectName: "CmdNextDay"
        iconName: "chevron-left"
        text: qsTr("التالي")
        onClicked: root.stepped(1)
    }
}
