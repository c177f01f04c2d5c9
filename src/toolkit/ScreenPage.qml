// The frame of a whole screen: the action bar above the content. A pane needs none: any Item will do.
import QtQuick

Rectangle {
    id: root

    property alias heading: bar.heading
    // Stands small beside the heading.
    property alias title: bar.subheading
    property alias navigation: bar.navigation
    property alias titleContent: bar.titleContent
    property alias actions: bar.actions
    property bool actionBarVisible: true
    property int padding: Theme.margin
    default property alias content: contentArea.data

    color: Theme.ground

    // Not assigned to the default property, which is the content area itself.
    data: [
        ActionBar {
            id: bar
            width: root.width
            visible: root.actionBarVisible
        },
        Item {
            id: contentArea
            anchors.fill: parent
            anchors.margins: root.padding
            anchors.topMargin: root.padding + (root.actionBarVisible ? bar.height : 0)
        }
    ]
}
