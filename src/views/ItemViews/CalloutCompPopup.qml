// The child-item screen over the whole window.
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit
import Vendaro.ItemViews

CalloutPopup {
    id: root

    required property CalloutComp host

    objectName: "CalloutComp"
    callout: host
    heading: qsTr("الأصناف الفرعية")
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    background: Rectangle {
        color: Theme.ground
    }

    NavigatorPane {
        Layout.fillWidth: true
        Layout.fillHeight: true
        navigator: root.host.viewNav
    }
    PopupCloseButton {
        callout: root.host
    }
}
