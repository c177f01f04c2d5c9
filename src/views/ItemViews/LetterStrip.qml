// The letters by which items are found.
pragma ComponentBehavior: Bound
import QtQuick
import Vendaro.Toolkit

ListView {
    id: root

    required property RowModel letters

    signal chosen(int row)

    objectName: "Lett"
    implicitHeight: Theme.touch
    orientation: ListView.Horizontal
    spacing: 4
    clip: true
    currentIndex: -1
    reuseItems: true
    cacheBuffer: 0
    boundsBehavior: Flickable.StopAtBounds
    model: letters
    delegate: TouchTarget {
        id: letter

        required property int index
        required property string letterName
        readonly property bool selected: index === root.letters.currentRow

        width: Theme.touch
        height: Theme.touch
        text: letterName
        radius: Theme.gap
        color: letter.selected ? Theme.accent : letter.down ? Theme.accentPressed : Theme.card
        border.color: Theme.line
        onClicked: root.chosen(index)

        PlainLabel {
            anchors.fill: parent
            text: letter.text
            color: letter.selected ? Theme.inverse : Theme.accent
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
