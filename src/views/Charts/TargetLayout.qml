// The two filters above a list of items.
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit
import Vendaro.Charts

Section {
    id: root

    required property TargetScreen view
    property alias delegate: list.delegate

    FilterStrip {
        objectName: "Lst0"
        rows: root.view.kinds
        onChosen: row => root.view.chooseKind(row)
    }
    FilterStrip {
        objectName: "Lst1"
        rows: root.view.manufacturers
        onChosen: row => root.view.chooseManufacturer(row)
    }
    RowList {
        id: list
        objectName: "Lst"
        Layout.fillWidth: true
        Layout.fillHeight: true
        model: root.view.rows
        emptyText: qsTr("لا توجد أصناف ضمن هذا الاختيار")
    }
}
