// A card with a heading that fills its place in a layout. Its children are laid out in a column.
import QtQuick
import QtQuick.Layouts

Card {
    id: root

    property string heading
    default property alias content: column.data

    Layout.fillWidth: true
    Layout.fillHeight: true
    contentItem: ColumnLayout {
        id: column
        spacing: Theme.gap

        Heading {
            Layout.fillWidth: true
            visible: text !== ""
            text: root.heading
        }
    }
}
