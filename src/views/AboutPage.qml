// The about page.
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit
import Vendaro.Views

ScreenPage {
    id: page

    required property AboutScreen view

    component Point: RowLayout {
        property alias iconName: badge.source
        property alias text: label.text

        spacing: Theme.margin

        IconBadge {
            id: badge
        }
        PlainLabel {
            id: label
            Layout.fillWidth: true
            wrapMode: Text.Wrap
        }
    }

    heading: qsTr("حول البرنامج")
    navigation: HomeButton {
        onClicked: page.view.goHome()
    }

    Card {
        anchors.centerIn: parent
        width: 880

        RowLayout {
            anchors.fill: parent
            spacing: 32

            Rectangle {
                objectName: "rr0"
                implicitWidth: 360
                implicitHeight: 400
                radius: Theme.radius
                color: Theme.accent

                Brand {
                    anchors.centerIn: parent
                }
            }
            ColumnLayout {
                spacing: 24

                Point {
                    iconName: "cloud-download"
                    text: qsTr("نزّل الأصناف والزبائن من خادم الشركة قبل الانطلاق.")
                }
                Point {
                    iconName: "cart"
                    text: qsTr("سجّل الطلبيات والمردودات والتعداد والدفعات عند الزبون، دون شبكة.")
                }
                Point {
                    iconName: "cloud-upload"
                    text: qsTr("أرسل مستنداتك إلى الشركة متى توفّر الاتصال.")
                }
                ValueLabel {
                    Layout.fillWidth: true
                    caption: qsTr("الإصدار")
                    text: page.view.version
                }
            }
        }
    }
}
