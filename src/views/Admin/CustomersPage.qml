// The customer editor.
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit
import Vendaro.Admin

EditorLayout {
    id: page

    required property CustomersScreen view

    editor: view
    heading: qsTr("تحرير الزبائن")
    newHeading: qsTr("زبون جديد")
    navigation: HomeButton {
        onClicked: page.view.leave()
    }
    fields: [
        FormField {
            name: "TxtTelephone"
            caption: qsTr("الهاتف")
            numeric: true
            text: page.view.telephone
            onEdited: text => page.view.telephone = text
        },
        ValueLabel {
            name: "TxtBalance"
            Layout.topMargin: Theme.gap
            caption: qsTr("الرصيد")
            text: page.view.balance
            prominent: true
        },
        Filler {}
    ]
}
