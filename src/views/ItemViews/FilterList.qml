// Categories or manufacturers to choose from.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit

TileGrid {
    id: root

    required rows
    // Large rows with a picture, for the first page.
    property bool roomy: false
    property bool hasLogos: false
    property string iconName: "tag-multiple"

    signal chosen(int row)

    Layout.fillWidth: true
    Layout.fillHeight: true
    leastCellWidth: 220
    cellHeight: roomy ? 80 : Theme.touch
    emptyText: qsTr("لا يوجد")
    onCountChanged: if (rows.currentRow >= 0) positionViewAtIndex(rows.currentRow, GridView.Contain)
    delegate: FilterRow {
        width: root.cellWidth
        height: root.cellHeight
        roomy: root.roomy
        hasLogo: root.hasLogos
        iconName: root.iconName
        selected: index === root.rows.currentRow
        onClicked: root.chosen(index)
    }
}
