// A category or a manufacturer, with its code and the number of its items; a manufacturer with its logo.
import QtQuick
import Vendaro.Toolkit

TouchTarget {
    id: root

    required property int index
    required property string code
    required property string name
    required property string cnt
    required property string logo
    property bool roomy
    property bool hasLogo
    property bool selected
    property string iconName

    text: name

    Rectangle {
        anchors.fill: parent
        anchors.margins: root.roomy ? 4 : 2
        radius: Theme.gap
        color: root.selected ? Theme.accent : root.down ? Theme.accentPressed : Theme.ground
    }
    StoredPicture {
        id: picture
        anchors.left: parent.left
        anchors.leftMargin: root.roomy ? 12 : 2
        anchors.verticalCenter: parent.verticalCenter
        width: root.roomy ? Theme.touch : root.hasLogo ? 32 : 0
        height: width
        visible: width > 0
        detail: 112
        fitsBox: true
        source: visible ? root.logo : ""
        placeholder: root.iconName
        placeholderColor: Theme.accent
    }
    Caption {
        id: codeLabel
        objectName: "TxtCode"
        anchors.left: picture.right
        anchors.leftMargin: Theme.gap
        height: parent.height
        text: root.code
        color: root.selected ? Theme.inverse : Theme.muted
    }
    Caption {
        id: count
        anchors.right: parent.right
        anchors.rightMargin: root.roomy ? Theme.margin : 12
        height: parent.height
        text: root.cnt
        color: root.selected ? Theme.inverse : Theme.muted
    }
    PlainLabel {
        anchors.left: codeLabel.right
        anchors.right: count.left
        anchors.margins: Theme.gap
        height: parent.height
        text: root.name
        color: root.selected ? Theme.inverse : Theme.ink
        font.bold: root.roomy
        font.pixelSize: root.roomy ? Theme.body : Theme.small
        wrapMode: Text.Wrap
        maximumLineCount: 2
    }
}
