// Makes its item the first time it is wanted, and keeps it: what a page may never show costs its opening
// nothing. The item fills it, and it takes the layout that the item asks for.
import QtQuick
import QtQuick.Layouts

Item {
    id: root

    property bool wanted
    default property Component component
    property Item item

    function make() {
        if (wanted && !item)
            item = component.createObject(root, {
                width: Qt.binding(() => root.width),
                height: Qt.binding(() => root.height)
            })
    }

    Layout.fillWidth: item?.Layout.fillWidth ?? false
    Layout.fillHeight: item?.Layout.fillHeight ?? false
    Layout.preferredWidth: item?.Layout.preferredWidth ?? -1
    onWantedChanged: make()
    Component.onCompleted: make()
}
