// Makes its object the first time it is wanted, and keeps it: what a page may never show, such as a pop-up
// or a second page, costs its opening nothing. An item fills it, and it takes the layout that the item asks for.
import QtQuick
import QtQuick.Layouts

Item {
    id: root

    property bool wanted
    default property Component component
    // False for a pop-up, which places itself.
    property bool fills: true
    property QtObject object

    // Made just after the window's next frame even if not yet wanted: ready before a hand can tap, without
    // holding back the frame that shows the page.
    property bool ahead: false

    function make() {
        if (wanted)
            build()
    }
    function build() {
        if (object)
            return
        object = fills ? component.createObject(root, {
                             width: Qt.binding(() => root.width),
                             height: Qt.binding(() => root.height)
                         }) : component.createObject(root)
    }

    // A pop-up's holder takes no room.
    visible: fills
    Layout.fillWidth: (object as Item)?.Layout.fillWidth ?? false
    Layout.fillHeight: (object as Item)?.Layout.fillHeight ?? false
    Layout.preferredWidth: (object as Item)?.Layout.preferredWidth ?? -1
    onWantedChanged: make()
    Connections {
        target: root.ahead && !root.object ? root.Window.window : null
        function onFrameSwapped() { soon.start() }
    }
    Timer {
        id: soon
        interval: 0
        onTriggered: root.build()
    }
    Component.onCompleted: make()
}
