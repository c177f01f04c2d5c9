// A page of the day browser that has no content.
import QtQuick
import Vendaro.Toolkit

ScreenPage {
    required property View view

    heading: qsTr("تفاصيل الدفعة")
    title: "DetailPayment"

    EmptyHint {
        anchors.centerIn: parent
    }
}
