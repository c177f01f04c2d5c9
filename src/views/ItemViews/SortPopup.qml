// The four orders in which the whole assortment can be listed.
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit
import Vendaro.ItemViews

CalloutPopup {
    id: root

    required property ItemEntryScreen view

    objectName: "SortM"
    callout: view.sortMenu
    heading: qsTr("ترتيب كل الأصناف")
    width: 288

    ActionButton {
        objectName: "Cmdsces"
        Layout.fillWidth: true
        iconName: "sort-ascending"
        text: qsTr("الاسم تصاعدياً")
        onClicked: root.view.sortByName(false)
    }
    ActionButton {
        objectName: "CmdAsc"
        Layout.fillWidth: true
        iconName: "sort-descending"
        text: qsTr("الاسم تنازلياً")
        onClicked: root.view.sortByName(true)
    }
    ActionButton {
        objectName: "CmdCodeAscending"
        Layout.fillWidth: true
        iconName: "sort-ascending"
        text: qsTr("الرمز تصاعدياً")
        onClicked: root.view.sortByCode(false)
    }
    ActionButton {
        objectName: "CmdCodeDescending"
        Layout.fillWidth: true
        iconName: "sort-descending"
        text: qsTr("الرمز تنازلياً")
        onClicked: root.view.sortByCode(true)
    }
    PopupCloseButton {
        callout: root.callout
    }
}
