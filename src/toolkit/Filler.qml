// Takes up the room that is left in a layout.
import QtQuick
import QtQuick.Layouts

Item {
    Layout.fillWidth: parent instanceof RowLayout
    Layout.fillHeight: parent instanceof ColumnLayout
}
