// A page of the day browser that has no content.
import QtQuick
import Vendaro.Toolkit

ScreenPage {
    required property View view

    heading: qsTr("الدفعات")
    title: "AllPayments"

    EmptyHint {
        anchors.centerIn: parent
    }
}
