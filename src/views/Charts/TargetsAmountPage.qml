// The value achieved per item.
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit

TargetLayout {
    heading: qsTr("الاهداف مبالغ")
    delegate: ListRow {
        id: target

        required property string itemName
        required property string value

        down: false

        PlainLabel {
            Layout.fillWidth: true
            text: target.itemName
        }
        ValueLabel { Layout.preferredWidth: 120; caption: qsTr("القيمة المحققة"); text: target.value; color: Theme.accent }
    }
}
