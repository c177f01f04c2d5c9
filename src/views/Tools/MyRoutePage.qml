// The route: the weekdays above the customers of one of them.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit
import Vendaro.Common
import Vendaro.Tools

ScreenPage {
    id: page

    required property MyRouteScreen view

    heading: qsTr("خط السير")
    navigation: HomeButton {
        onClicked: page.view.goHome()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.margin

        RowLayout {
            spacing: Theme.gap

            Repeater {
                model: page.view.days

                RouteDayButton {
                    required property int index
                    required property string label
                    required property string name

                    objectName: label
                    Layout.fillWidth: true
                    text: name
                    selected: index === page.view.days.currentRow
                    highlighted: page.view.hasChosen
                    onClicked: page.view.showDay(index)
                }
            }
            ActionButton {
                id: allDays
                objectName: "TxtFriday0"
                iconName: "account-multiple"
                text: qsTr("زبائن خط السير")
                onClicked: page.view.showAll()
            }
        }
        Section {
            RowLayout {
                spacing: Theme.margin

                Heading {
                    objectName: "LblCustomer"
                    text: page.view.hasShownAll ? allDays.text : qsTr("زبائن اليوم")
                }
                PlainLabel {
                    objectName: "LblDay"
                    Layout.fillWidth: true
                    text: page.view.shownDay
                }
                Caption {
                    text: qsTr("العدد: %1").arg(page.view.customers.count)
                }
            }
            RowList {
                objectName: "Lst"
                Layout.fillWidth: true
                Layout.fillHeight: true
                model: page.view.customers
                emptyText: qsTr("لا يوجد زبائن على خط السير")
                delegate: Customer {
                    onClicked: page.view.visit(index)
                }
            }
        }
    }
}
