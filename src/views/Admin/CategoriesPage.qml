// The category editor.
import QtQuick
import Vendaro.Toolkit
import Vendaro.Admin

EditorLayout {
    id: page

    required property EditorScreen view

    editor: view
    heading: qsTr("تحرير الفئات")
    title: "Categories"
    newHeading: qsTr("فئة جديدة")
    navigation: HomeButton {
        objectName: "CmdBack"
        onClicked: page.view.leave()
    }
    fields: Filler {}
}
