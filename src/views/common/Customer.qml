// One customer of a list that opens visits.
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit

ListRow {
    id: root

    required property string code
    required property string name
    required property string wName
    required property string balance

    height: 64
    text: name

    IconBadge {
        size: 40
        source: "store"
    }
    Caption {
        objectName: "TxtName0"
        Layout.preferredWidth: 88
        text: root.code
    }
    PlainLabel {
        objectName: "TxtName"
        Layout.fillWidth: true
        text: root.name
        font.bold: true
    }
    Caption {
        Layout.preferredWidth: 180
        visible: text !== ""
        text: root.wName
    }
    Caption {
        text: qsTr("الرصيد")
    }
    PlainLabel {
        Layout.preferredWidth: 112
        text: root.balance
        font.bold: true
    }
    Icon {
        source: "chevron-left"
    }
}
