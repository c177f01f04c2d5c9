// The application's mark and name, for the accent colour as ground.
import QtQuick
import Vendaro.Toolkit

Column {
    spacing: Theme.gap

    IconBadge {
        anchors.horizontalCenter: parent.horizontalCenter
        size: 128
        color: Theme.card
        source: "truck-delivery"
    }
    PlainLabel {
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Vendaro"
        color: Theme.inverse
        font.pixelSize: 2 * Theme.large
        font.bold: true
    }
    PlainLabel {
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTr("رفيق مندوب المبيعات في الميدان")
        color: Theme.accentSoft
    }
}
