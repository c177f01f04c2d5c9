// The start screen.
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit
import Vendaro.Views

ScreenPage {
    id: page

    required property LogInScreen view

    title: "LogIn"
    actionBarVisible: false
    padding: 0

    Rectangle {
        id: brand
        anchors.right: parent.right
        width: parent.width / 2
        height: parent.height
        color: Theme.accent

        Brand {
            anchors.centerIn: parent
        }
    }
    ColumnLayout {
        anchors.left: parent.left
        anchors.right: brand.left
        anchors.margins: 64
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.margin

        PlainLabel {
            Layout.fillWidth: true
            text: qsTr("أهلاً بك")
            font.pixelSize: Theme.large
            font.bold: true
        }
        PlainLabel {
            Layout.fillWidth: true
            text: qsTr("زبائنك وأصنافك محفوظة على هذا الجهاز، ويمكنك العمل دون اتصال بالشبكة.")
            color: Theme.muted
            wrapMode: Text.Wrap
        }
        ActionButton {
            objectName: "CmdLog"
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.barHeight
            kind: ActionButton.Primary
            iconName: "login"
            text: qsTr("ابدأ العمل")
            onClicked: page.view.start()
        }
        PlainLabel {
            Layout.fillWidth: true
            visible: page.view.failed
            text: qsTr("تعذّر تجهيز قاعدة البيانات ولم يُحذف منها شيء. راجع مسؤول النظام.")
            color: Theme.danger
            wrapMode: Text.Wrap
        }
        Notice {
            name: "LblMessage"
            Layout.fillWidth: true
            kind: page.view.failed ? Notice.Failure : Notice.Information
            text: page.view.report
        }
    }
}
