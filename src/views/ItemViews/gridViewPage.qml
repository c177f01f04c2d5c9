// The grid entry screen.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit
import Vendaro.ItemViews

EntryFrame {
    id: page

    required property GridScreen view

    property Item policiesAnchor
    property string policiesHeading

    function showPolicies(row: int, anchor: Item, itemName: string) {
        policiesAnchor = anchor
        policiesHeading = qsTr("بونص %1").arg(itemName)
        view.showPolicies(row)
    }

    exits: view.exits
    mode: EntryFrame.GridMode

    BrowseLayout {
        anchors.fill: parent
        view: page.view
        tools: ActionButton {
            objectName: "allitems0"
            iconName: "gift"
            text: qsTr("البونص")
            onClicked: page.exits.openBonusPolicies()
        }
        panel: Deferred {
            wanted: !page.view.onFirstPage
            ahead: true

            EntryCard {
                panel: page.view.panel
                coversPrice: page.view.coversPrices
            }
        }

        Deferred {
            anchors.fill: parent
            wanted: !page.view.onFirstPage
            ahead: true

            TileGrid {
                anchors.fill: parent
                rows: page.view.items
                wanted: true
                delegate: ItemTile {
                    id: tile
                    view: page.view

                    TileButton {
                        id: gift
                        iconName: "gift"
                        Accessible.name: qsTr("سياسات البونص")
                        onClicked: page.showPolicies(tile.index, gift, tile.itemName)
                    }
                    TileButton {
                        objectName: "cmd0"
                        y: Theme.touch
                        iconName: "assets/flag_yellow.png"
                        Accessible.name: gift.Accessible.name
                        onClicked: gift.clicked()
                    }
                }
            }
        }
    }
    Deferred {
        fills: false
        wanted: page.view.policyList.isOpen

        CalloutPopup {
            objectName: "AlertMe1"
            anchorItem: page.policiesAnchor
            heading: page.policiesHeading
            callout: page.view.policyList
            width: 352

            DataGrid {
                objectName: "partiesGrid"
                Layout.fillWidth: true
                Layout.preferredHeight: 232
                model: page.view.policies
                emptyText: qsTr("لا بونص لهذا الصنف")
                columns: [
                    GridColumn { role: "amount"; title: qsTr("من كمية") },
                    GridColumn { role: "bonose"; title: qsTr("البونص"); bold: true }
                ]
            }
            PopupCloseButton {
                callout: page.view.policyList
            }
        }
    }
}
