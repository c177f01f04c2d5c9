// The access-code screen.
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit
import Vendaro.Admin

ScreenPage {
    id: page

    required property PasswordScreen view

    heading: qsTr("رمز الدخول")
    title: "Password"
    navigation: HomeButton {
        onClicked: page.view.goHome()
    }
    actions: BarButton {
        objectName: "CmdCompact"
        iconName: "arrow-compress-all"
        text: qsTr("ضغط قاعدة البيانات")
        onClicked: page.view.compact()
    }

    Card {
        anchors.centerIn: parent
        width: 384
        padding: 24

        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.margin

            Heading {
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("أدخل الرمز لفتح إعدادات الجهاز")
            }
            InputField {
                objectName: "TxtPass"
                Layout.fillWidth: true
                numeric: true
                echoMode: TextInput.Password
                horizontalAlignment: TextInput.AlignHCenter
                text: page.view.code
                onTextEdited: page.view.code = text
                onAccepted: page.view.enter()
            }
            KeypadKeys {
                hasPoint: false
                onKeyed: key => page.view.key(key)
                onCleared: page.view.clear()
            }
            ActionButton {
                objectName: "OpenDbAdmin"
                Layout.fillWidth: true
                kind: ActionButton.Primary
                iconName: "lock-open"
                text: qsTr("دخول")
                onClicked: page.view.enter()
            }
        }
    }
}
