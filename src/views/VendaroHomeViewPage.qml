// The home menu: the day's work first, everything else in groups below it.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit
import Vendaro.Views

ScreenPage {
    id: page

    required property HomeScreen view

    component Entry: HomeTile {
        property string screen

        objectName: "Open" + screen
        onClicked: page.view.open(screen)
    }

    component Group: Card {
        id: group

        property string heading
        default property alias entries: grid.data

        padding: 12
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 100
        contentItem: ColumnLayout {
            spacing: Theme.gap

            Heading {
                Layout.fillWidth: true
                text: group.heading
            }
            GridLayout {
                id: grid
                columns: 2
                rowSpacing: Theme.gap
                columnSpacing: Theme.gap
            }
        }
    }

    component Status: Row {
        property alias iconName: icon.source
        property alias name: label.objectName
        property alias text: label.text

        height: Theme.touch
        spacing: Theme.gap
        leftPadding: Theme.gap

        Icon {
            id: icon
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.accentPressed
        }
        PlainLabel {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, 240)
            color: Theme.inverse
        }
    }

    heading: "Vendaro"
    titleContent: [
        Status {
            name: "lblserver"
            iconName: "server-network"
            text: page.view.server
        },
        Status {
            name: "lblserver0"
            iconName: "tablet-android"
            text: page.view.device
        }
    ]
    actions: [
        BarButton {
            readonly property string source: page.view.notesPicture

            objectName: "LblNotes"
            iconName: source
            text: qsTr("سجل التنزيل")
            onClicked: page.view.open("SyncLog")
        },
        BarButton {
            objectName: "rr"
            iconName: "settings"
            text: qsTr("الإعدادات")
            onClicked: page.view.open("Password")
        }
    ]

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.margin

        RowLayout {
            Layout.preferredHeight: 100
            spacing: Theme.margin

            Entry { screen: "MyRoute"; iconName: "routes"; text: qsTr("خط السير"); hint: qsTr("زيارات اليوم"); primary: true }
            Entry { screen: "CustomerView"; iconName: "account-multiple"; text: qsTr("الزبائن"); hint: qsTr("ابحث وابدأ زيارة") }
            Entry { screen: "SyncTab"; iconName: "cloud-download"; text: qsTr("تنزيل البيانات"); hint: qsTr("الأصناف والزبائن") }
            Entry { screen: "SendAll"; iconName: "cloud-upload"; text: qsTr("إرسال العمل"); hint: qsTr("الطلبيات والدفعات") }
        }
        RowLayout {
            Layout.preferredHeight: 340
            spacing: Theme.margin

            Group {
                heading: qsTr("البيع")

                Entry { screen: "Cataloge"; iconName: "book-open-page-variant"; text: qsTr("الكتالوج") }
                Entry { screen: "Offerview"; iconName: "sale"; text: qsTr("العروض") }
                Entry { screen: "BonosePolicies"; iconName: "gift"; text: qsTr("البونص") }
                Entry { screen: "Items"; objectName: "OpenItems2"; iconName: "tag-multiple"; text: qsTr("بطاقة صنف") }
                Entry { screen: "NewCalc"; iconName: "calculator"; text: qsTr("الحاسبة") }
                Entry { screen: "Attachment"; iconName: "camera"; text: qsTr("تصوير") }
            }
            Group {
                heading: qsTr("المتابعة والحسابات")

                Entry { screen: "AllOrders"; iconName: "calendar-text"; text: qsTr("مستندات اليوم") }
                Entry { screen: "DashBoard"; iconName: "chart-pie"; text: qsTr("التقارير") }
                Entry { screen: "Deposit"; iconName: "bank"; text: qsTr("إيداع النقد") }
                Entry { screen: "AllAging"; iconName: "timer-sand"; text: qsTr("أعمار الذمم") }
                Entry { screen: "addressBook"; iconName: "contact-mail"; text: qsTr("دليل العناوين") }
                Entry { screen: "MyNotes"; iconName: "note-text"; text: qsTr("ملاحظاتي") }
            }
            Group {
                heading: qsTr("الإدارة")

                Entry { screen: "Items"; iconName: "package-variant-closed"; text: qsTr("تحرير الأصناف") }
                Entry { screen: "Customers"; iconName: "account-settings-variant"; text: qsTr("تحرير الزبائن") }
                Entry { screen: "Categories"; iconName: "file-tree"; text: qsTr("تحرير الفئات") }
                Entry { screen: "Password"; iconName: "lock"; text: qsTr("ضبط الجهاز") }
                Entry { screen: "About"; iconName: "information"; text: qsTr("حول البرنامج"); Layout.columnSpan: 2 }
            }
        }
    }
}
