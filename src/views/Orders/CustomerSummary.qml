// What the salesman should know of the customer whichever pane is shown.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit
import Vendaro.Orders

Card {
    id: root

    required property CustomerDashBoardViewScreen view

    component Mark: Row {
        property alias source: icon.source
        property alias name: icon.objectName
        property alias text: label.text
        property alias color: label.color

        spacing: 4

        Icon {
            id: icon
            anchors.verticalCenter: parent.verticalCenter
            size: 20
        }
        Caption {
            id: label
        }
    }

    verticalPadding: Theme.gap
    contentItem: ColumnLayout {
        spacing: 4

        RowLayout {
            spacing: 24

            ValueLabel {
                name: "TXtBalance"
                caption: qsTr("الرصيد")
                text: root.view.balance
                color: Theme.accent
            }
            ValueLabel {
                name: "LblCustomerCode"
                caption: qsTr("رقم الزبون")
                text: root.view.code
            }
            ValueLabel {
                name: "TxtTel"
                Layout.maximumWidth: 140
                caption: qsTr("الهاتف")
                text: root.view.telephone
            }
            ValueLabel {
                name: "TxtEmail"
                Layout.fillWidth: true
                Layout.preferredWidth: 0
                caption: qsTr("البريد")
                text: root.view.email
            }
            Icon {
                Layout.rightMargin: -20
                source: "map-marker"
                color: Theme.muted
            }
            Column {
                Caption {
                    objectName: "TxtX"
                    width: Math.min(implicitWidth, 80)
                    text: root.view.latitudeText
                }
                Caption {
                    objectName: "TxtY"
                    width: Math.min(implicitWidth, 80)
                    text: root.view.longitudeText
                }
            }
        }
        RowLayout {
            spacing: Theme.gap

            // By Debt.
            Mark {
                name: "CmdAlert"
                source: ["flag-outline", "assets/flag_yellow.png", "assets/flag_red.png"][root.view.debt]
                text: [qsTr("لا تأخير"), qsTr("فوق 60 يوماً"), qsTr("فوق 90 يوماً")][root.view.debt]
                color: [Theme.muted, Theme.warning, Theme.danger][root.view.debt]
            }
            Mark {
                name: "PicCash"
                source: root.view.paysCash ? "assets/accept.png" : "assets/remove.png"
                text: qsTr("نقداً")
            }
            Mark {
                name: "PicCheq"
                source: root.view.paysByCheque ? "assets/accept.png" : "assets/remove.png"
                text: qsTr("شيك")
            }
            Filler {}
            Row {
                spacing: 2

                Repeater {
                    model: root.view.days

                    Rectangle {
                        id: day

                        required property string label
                        required property string mark
                        required property string name
                        required property bool isOnRoute

                        objectName: mark
                        width: 54
                        height: 28
                        radius: Theme.gap
                        enabled: isOnRoute
                        color: enabled ? Theme.accent : Theme.ground

                        Caption {
                            objectName: day.label
                            anchors.centerIn: parent
                            text: day.name
                            color: enabled ? Theme.inverse : Theme.muted
                        }
                    }
                }
            }
        }
    }
}
