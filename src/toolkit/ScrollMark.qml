// Shows that there is more to scroll to, and how far along the view is.
import QtQuick
import QtQuick.Controls.Basic

ScrollIndicator {
    id: root

    contentItem: Rectangle {
        implicitWidth: 4
        implicitHeight: 4
        radius: 2
        color: Theme.outline
        visible: root.size < 1
    }
    minimumSize: 0.08
}
