// A text box that narrows a list.
import QtQuick

InputField {
    rightPadding: Theme.touch
    placeholderText: qsTr("بحث")
    inputMethodHints: Qt.ImhNoPredictiveText

    Icon {
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        source: "magnify"
        color: Theme.muted
    }
}
