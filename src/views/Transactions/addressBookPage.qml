// The address book.
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit
import Vendaro.Transactions

ScreenPage {
    id: page

    required property AddressBookScreen view

    heading: qsTr("دليل العناوين")
    navigation: HomeButton {
        onClicked: page.view.leave()
    }

    Section {
        anchors.fill: parent

        RowLayout {
            Layout.fillHeight: false
            spacing: Theme.margin

            SearchField {
                objectName: "TxtName"
                Layout.fillWidth: true
                placeholderText: qsTr("ابحث باسم الزبون أو رقمه")
                onTextEdited: page.view.Fill(text)
            }
            ValueLabel {
                name: "LblCount"
                caption: qsTr("عدد الزبائن")
                text: page.view.rows.count
            }
        }
        RowList {
            objectName: "Lst"
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: page.view.rows
            emptyText: qsTr("لا يوجد زبائن مطابقون")
            delegate: ListRow {
                id: customer

                required property string code
                required property string name
                required property string balance
                required property string telephone

                down: false

                Caption {
                    objectName: "TxtName0"
                    Layout.preferredWidth: 72
                    text: customer.code
                }
                PlainLabel {
                    objectName: "TxtName"
                    Layout.fillWidth: true
                    text: customer.name
                    font.bold: true
                }
                Icon {
                    source: "phone"
                }
                PlainLabel {
                    Layout.preferredWidth: 200
                    text: customer.telephone
                }
                ValueLabel {
                    Layout.preferredWidth: 120
                    caption: qsTr("الرصيد")
                    text: customer.balance
                }
            }
        }
    }
}
