// The device settings.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit
import Vendaro.Admin

ScreenPage {
    id: page

    required property DbAdminScreen view

    heading: qsTr("إعدادات الجهاز")
    title: "DbAdmin"
    navigation: HomeButton {
        onClicked: page.view.goHome()
    }
    titleContent: BarButton {
        objectName: "OpenSqlOperations"
        iconName: "database"
        text: qsTr("صيانة قاعدة البيانات")
        onClicked: page.view.openMaintenance()
    }
    actions: BarButton {
        objectName: "CmdSave"
        kind: ActionButton.BarPrimary
        iconName: "content-save"
        text: qsTr("حفظ")
        onClicked: page.view.save()
    }

    GridLayout {
        anchors.fill: parent
        columns: 3
        rowSpacing: Theme.gap
        columnSpacing: Theme.margin

        Notice {
            name: "Lbl"
            Layout.fillWidth: true
            Layout.columnSpan: 3
            text: page.view.failures
        }
        Section {
            Layout.preferredWidth: 440
            heading: qsTr("الجهاز والخادم")

            FormField {
                name: "TXtDeviceId"
                caption: qsTr("رقم الجهاز (رقم المندوب)")
                numeric: true
                text: page.view.deviceId
                onEdited: text => page.view.deviceId = text
            }
            FormField {
                name: "TxtWDSl"
                caption: qsTr("عنوان خدمة الشركة")
                input.inputMethodHints: Qt.ImhUrlCharactersOnly
                input.horizontalAlignment: TextInput.AlignRight
                text: page.view.address
                onEdited: text => page.view.address = text
            }
            Caption {
                Layout.fillWidth: true
                Layout.topMargin: Theme.gap
                text: qsTr("عناوين جاهزة")
            }
            RowList {
                objectName: "Lst"
                Layout.fillWidth: true
                Layout.fillHeight: true
                model: page.view.presets
                delegate: ListRow {
                    id: preset

                    required property string name
                    required property string url

                    selected: url === page.view.address
                    onClicked: page.view.choosePreset(index)

                    Icon {
                        source: "server-network"
                    }
                    ValueLabel {
                        Layout.fillWidth: true
                        caption: preset.url
                        text: preset.name
                    }
                }
            }
        }
        Section {
            Layout.preferredWidth: 280
            heading: qsTr("الإرسال والصلاحيات")

            CheckField {
                objectName: "ckDelete"
                text: qsTr("حذف المستند بعد إرساله")
                checked: page.view.deleteAfterSend
                onToggled: page.view.deleteAfterSend = checked
            }
            CheckField {
                objectName: "ckex"
                text: qsTr("تصدير ملف عند الإرسال")
                checked: page.view.exportFile
                onToggled: page.view.exportFile = checked
            }
            CheckField {
                objectName: "CkSendAfterSave"
                text: qsTr("الإرسال بعد الحفظ")
                checked: page.view.sendAfterSave
                onToggled: page.view.sendAfterSave = checked
            }
            CheckField {
                objectName: "CkMaster"
                text: qsTr("جهاز رئيسي (كل الزبائن)")
                checked: page.view.master
                onToggled: page.view.master = checked
            }
            CheckField {
                objectName: "CkMod"
                text: qsTr("السماح بتعديل الأسعار")
                checked: page.view.modifyPrice
                onToggled: page.view.modifyPrice = checked
            }
            CheckField {
                objectName: "CkNewCust"
                text: qsTr("السماح بإضافة زبائن")
                checked: page.view.addNewCustomers
                onToggled: page.view.addNewCustomers = checked
            }
            Filler {}
        }
        Section {
            Layout.preferredWidth: 280
            heading: qsTr("العرض والضريبة")

            RowLayout {
                Layout.fillHeight: false
                spacing: Theme.gap

                FormField {
                    name: "TxtListViewCount"
                    caption: qsTr("أعمدة القائمة")
                    numeric: true
                    text: page.view.listColumns
                    onEdited: text => page.view.listColumns = text
                }
                FormField {
                    name: "TxtCatalogCount"
                    caption: qsTr("أعمدة الكتالوج")
                    numeric: true
                    text: page.view.catalogColumns
                    onEdited: text => page.view.catalogColumns = text
                }
            }
            FormField {
                name: "TxtVat"
                caption: qsTr("نسبة ضريبة المبيعات")
                numeric: true
                text: page.view.vat
                onEdited: text => page.view.vat = text
            }
            FormField {
                name: "TXtDeviceId0"
                caption: qsTr("كثافة الشاشة (0 تلقائي)")
                numeric: true
                text: page.view.density
                onEdited: text => page.view.density = text
            }
            CheckField {
                objectName: "CkShowUnit"
                text: qsTr("إظهار الكراتين")
                checked: page.view.showUnit2
                onToggled: page.view.showUnit2 = checked
            }
            CheckField {
                objectName: "CkChooose"
                text: qsTr("اختيار أصناف التقرير")
                checked: page.view.chooseItemsRep
                onToggled: page.view.chooseItemsRep = checked
            }
            Filler {}
        }
    }
}
