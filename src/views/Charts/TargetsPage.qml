// The quantity targets.
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit

TargetLayout {
    heading: qsTr("الاهداف كميات")
    delegate: ListRow {
        id: target

        required property string itemName
        required property string targetAmount
        required property string collect
        required property string amountLeft
        required property real progress

        down: false

        ColumnLayout {
            spacing: 4

            PlainLabel {
                Layout.fillWidth: true
                text: target.itemName
            }
            ProgressStrip {
                Layout.fillWidth: true
                value: target.progress
            }
        }
        ValueLabel { Layout.preferredWidth: 120; caption: qsTr("الهدف"); text: target.targetAmount }
        ValueLabel { Layout.preferredWidth: 120; caption: qsTr("المحقق"); text: target.collect; color: Theme.accent }
        ValueLabel { Layout.preferredWidth: 120; caption: qsTr("المتبقي"); text: target.amountLeft }
    }
}
