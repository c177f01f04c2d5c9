// The server's stock of the current item.
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit
import Vendaro.ItemViews

CalloutPopup {
    id: root

    required property StockQuery query

    objectName: "ChexQTY"
    callout: query
    heading: qsTr("المخزون في المستودع")
    width: 352

    PlainLabel {
        objectName: "LblAskedItem"
        Layout.fillWidth: true
        text: root.query.itemName
    }
    Rectangle {
        Layout.fillWidth: true
        // The office words its answer as it likes: the box grows to show all of it.
        implicitHeight: Math.max(104, answer.implicitHeight + 2 * Theme.gap)
        radius: Theme.radius
        color: Theme.ground

        BusySpinner {
            objectName: "Bsy1"
            anchors.centerIn: parent
            visible: root.query.isBusy
        }
        PlainLabel {
            id: answer
            objectName: "LblItemStock"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.margins: Theme.gap
            visible: root.query.isAnswered
            text: root.query.answer
            color: Theme.accent
            font.pixelSize: Theme.large
            font.bold: true
            elide: Text.ElideNone
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        PlainLabel {
            objectName: "LblNoAnswer"
            anchors.fill: parent
            anchors.margins: Theme.gap
            visible: root.query.hasFailed
            text: qsTr("لم يردّ الخادم، فلا يُعرف المخزون الآن. حاول مرة أخرى حين يتوفر الاتصال.")
            color: Theme.danger
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
    }
    PopupCloseButton {
        callout: root.query
    }
}
