// The item editor.
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit
import Vendaro.Admin

EditorLayout {
    id: page

    required property ItemsScreen view

    editor: view
    listName: "LstItems"
    heading: qsTr("تحرير الأصناف")
    newHeading: qsTr("صنف جديد")
    navigation: HomeButton {
        objectName: "CmdBack"
        onClicked: page.view.goHome()
    }
    fields: [
        RowLayout {
            Layout.fillHeight: false
            spacing: Theme.margin

            FormField {
                name: "txtPrice"
                caption: qsTr("السعر")
                numeric: true
                text: page.view.price
                onEdited: text => page.view.price = text
            }
            FormField {
                name: "TxtBarCode"
                Layout.preferredWidth: 400
                caption: qsTr("الباركود")
                text: page.view.barCode
                onEdited: text => page.view.barCode = text
            }
            CheckField {
                objectName: "CkOn"
                Layout.alignment: Qt.AlignBottom
                text: qsTr("فعّال")
                checked: page.view.isOn
                onToggled: page.view.isOn = checked
            }
        },
        GridLayout {
            columns: 4
            rowSpacing: Theme.gap
            columnSpacing: Theme.gap

            Caption {
                text: qsTr("الفئة")
            }
            Caption {
                objectName: "LblPath"
                Layout.columnSpan: 3
                Layout.fillWidth: true
                Layout.preferredWidth: 0
                text: page.view.path || qsTr("الصورة")
                elide: Text.ElideLeft
            }
            PickList {
                objectName: "Lst"
                Layout.rowSpan: 2
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 200
                rows: page.view.categories
                emptyText: qsTr("لا توجد فئات")
            }
            PictureFrame {
                objectName: "theImage"
                Layout.columnSpan: 3
                Layout.fillWidth: true
                Layout.fillHeight: true
                source: page.view.picture
            }
            ActionButton { objectName: "CmdCamera"; Layout.fillWidth: true; iconName: "camera"; text: qsTr("تصوير"); onClicked: page.view.viewfinder.take() }
            ActionButton { objectName: "CmdBrawse"; Layout.fillWidth: true; iconName: "folder-image"; text: qsTr("اختيار"); onClicked: page.view.browse() }
            ActionButton { objectName: "CmdClear"; Layout.fillWidth: true; iconName: "eraser"; text: qsTr("إزالة"); onClicked: page.view.clearPicture() }
        }
    ]

    ViewfinderPopup {
        viewfinder: page.view.viewfinder
    }
}
