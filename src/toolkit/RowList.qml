// A list that says so when it is empty, and keeps its chosen row in sight.
import QtQuick
import QtQuick.Controls.Basic

ListView {
    id: root

    property alias emptyText: hint.text
    // Bind to the model's currentRow where the list has a chosen row.
    property int chosenRow: -1

    clip: true
    currentIndex: -1
    reuseItems: true
    // Rows made ahead in the background draw a warning when the list is emptied under them.
    cacheBuffer: 0
    boundsBehavior: Flickable.StopAtBounds
    onChosenRowChanged: if (chosenRow >= 0) positionViewAtIndex(chosenRow, ListView.Contain)
    ScrollIndicator.vertical: ScrollMark {}

    EmptyHint {
        id: hint
        parent: root
        anchors.centerIn: parent
        anchors.verticalCenterOffset: root.headerItem ? root.headerItem.height / 2 : 0
        visible: root.count === 0
        iconName: root.height > 160 ? "inbox" : ""
    }
}
