// The customer dashboard: the action menu beside his particulars and the chosen pane.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vendaro.Toolkit
import Vendaro.Orders

ScreenPage {
    id: page

    required property CustomerDashBoardViewScreen view

    title: "Customer DashBoard"
    navigation: AbstractButton {
        id: customerName
        objectName: "LblCustomer"
        width: Math.min(implicitContentWidth, page.width / 2)
        height: Theme.touch
        text: page.view.name
        focusPolicy: Qt.NoFocus
        onClicked: page.view.renaming.open()

        contentItem: RowLayout {
            spacing: 12

            IconBadge {
                source: "pencil"
                color: Theme.accentDark
                iconColor: Theme.inverse
            }
            PlainLabel {
                Layout.fillWidth: true
                text: customerName.text
                color: Theme.inverse
                font.pixelSize: Theme.large
                font.bold: true
            }
        }
    }
    actions: BarButton {
        objectName: "Ext"
        kind: ActionButton.BarPrimary
        iconName: "logout"
        text: qsTr("إنهاء الزيارة")
        onClicked: page.view.closeVisit()
    }

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Card {
            Layout.preferredWidth: 288
            Layout.fillHeight: true
            padding: 4

            GridView {
                id: menu
                objectName: "LstItems"
                anchors.fill: parent
                cellWidth: width / 2
                cellHeight: Math.max(Theme.touch, Math.floor(height / 8))
                interactive: contentHeight > height
                clip: true
                model: page.view.menu
                delegate: MenuEntry {
                    width: menu.cellWidth
                    height: menu.cellHeight
                    selected: index === page.view.menu.currentRow
                    onClicked: page.view.choose(index)
                }
            }
        }
        ColumnLayout {
            spacing: Theme.gap

            CustomerSummary {
                Layout.fillWidth: true
                Layout.preferredHeight: 112
                view: page.view
            }
            NavigatorPane {
                objectName: "TbDash"
                Layout.fillWidth: true
                Layout.fillHeight: true
                navigator: page.view.panes

                Card {
                    anchors.fill: parent
                    visible: !page.view.panes.current

                    EmptyHint {
                        objectName: "LblEmptyPane"
                        anchors.centerIn: parent
                    }
                }
            }
        }
    }

    CalloutPopup {
        objectName: "AlertMe"
        callout: page.view.renaming
        anchorItem: customerName
        heading: qsTr("تغيير اسم الزبون")
        onOpened: {
            newName.text = page.view.name
            newName.forceActiveFocus()
            newName.selectAll()
        }

        RowLayout {
            spacing: Theme.gap

            InputField {
                id: newName
                objectName: "TxtChangeName"
                Layout.fillWidth: true
            }
            ActionButton {
                objectName: "CmdOkName0"
                iconName: "eraser"
                text: qsTr("مسح")
                onClicked: newName.clear()
            }
        }
        CheckField {
            id: storeName
            objectName: "ck"
            enabled: page.view.canStoreName
            text: qsTr("حفظ الاسم في بطاقة الزبون")
        }
        PopupButtons {
            confirm.objectName: "CmdOkName"
            cancel.objectName: "CmdCancelName"
            onConfirmed: page.view.rename(newName.text, storeName.checked)
            onCancelled: page.view.renaming.dismiss()
        }
    }
    ConfirmPopup {
        objectName: "ConfirmReplace"
        callout: page.view.replacing
        heading: qsTr("لم يُحفظ بعد: %1").arg(page.view.replacedKind)
        text: qsTr("الأصناف التي أُدخلت فيه ولم تُحفظ: %1. إذا تابعت فلن تُحفظ. هل تتركه؟").arg(page.view.replacedLines)
        confirmText: qsTr("ترك دون حفظ")
        confirmIcon: "delete"
        cancelText: qsTr("تراجع")
        onConfirmed: page.view.replaceDocument()
    }
}
