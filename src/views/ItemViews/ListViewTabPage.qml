// The frame around the list entry screen.
import QtQuick
import Vendaro.Toolkit
import Vendaro.ItemViews

EntryFrame {
    id: page

    required property ListViewTabScreen view

    exits: view.exits
    mode: EntryFrame.ListMode

    NavigatorPane {
        anchors.fill: parent
        navigator: page.view.content
    }
}
