// The value achieved per manufacturer.
import QtQuick
import Vendaro.Toolkit
import Vendaro.Common

GridPane {
    gridName: "Lst"
    heading: qsTr("الاهداف المصانع")
    columns: [
        GridColumn { role: "name"; title: qsTr("المصنع"); weight: 3 },
        GridColumn { role: "collect"; holds: GridColumn.Amount; title: qsTr("القيمة المحققة"); bold: true }
    ]
}
