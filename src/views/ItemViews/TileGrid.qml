// A grid of tiles that says so when it is empty.
import QtQuick
import QtQuick.Controls.Basic
import Vendaro.Toolkit

GridView {
    id: root

    // 0 for as many as fit.
    property int columns: 0
    property int leastCellWidth: 172
    property alias emptyText: hint.text
    property RowModel rows
    // Whether it makes its tiles. A grid that its page shows next makes them while the page still hides it.
    property bool wanted: visible

    // Laid out at no height, a grid would make a tile for each row, to throw them all away at its real size.
    model: wanted && height > 0 ? rows : null

    objectName: "Lstm"
    cellWidth: Math.floor(width / (columns || Math.max(1, Math.floor(width / leastCellWidth))))
    cellHeight: 204
    clip: true
    currentIndex: -1
    reuseItems: true
    // Tiles made ahead would mostly be thrown away by the next filter.
    cacheBuffer: 0
    boundsBehavior: Flickable.StopAtBounds
    ScrollIndicator.vertical: ScrollMark {}

    // A refilled list starts at its top, as a new one does.
    Connections {
        target: root.model as RowModel
        function onRefilled() { root.positionViewAtBeginning() }
    }

    EmptyHint {
        id: hint
        parent: root
        anchors.centerIn: parent
        visible: root.count === 0
        iconName: root.height > 160 ? "inbox" : ""
        text: qsTr("لا توجد أصناف")
    }
}
