// The frame of a document's entry screens: the customer, the other ways of entry, the cart and the checkout.
pragma ComponentBehavior: Bound
import QtQuick
import Vendaro.Toolkit
import Vendaro.Common
import Vendaro.ItemViews

ScreenPage {
    id: root

    enum Mode { CardMode, ListMode, GridMode }

    required property EntryExits exits
    // The way of entry that this screen is, and so does not offer.
    required property int mode

    heading: exits.documentName
    padding: Theme.gap
    navigation: BackButton {
        id: back
        onClicked: root.exits.Checkback()
    }
    titleContent: PlainLabel {
        objectName: "LblCustomer"
        width: Math.max(0, root.width - 760)
        height: Theme.touch
        text: root.exits.customer
        color: Theme.inverse
        font.bold: true
    }
    actions: [
        BarButton {
            objectName: "CmdOneItem"
            visible: root.mode !== EntryFrame.CardMode
            iconName: "assets/note2.png"
            text: qsTr("بطاقات")
            onClicked: root.exits.openCards()
        },
        BarButton {
            objectName: root.mode === EntryFrame.ListMode ? "CmdMuliView" : "OpengridView"
            visible: root.mode !== EntryFrame.GridMode
            iconName: "assets/note1.png"
            text: qsTr("شبكة")
            onClicked: root.exits.openGrid()
        },
        BarButton {
            objectName: root.mode === EntryFrame.GridMode ? "CmdMuliView" : "OpenListViewTab"
            visible: root.mode !== EntryFrame.ListMode
            iconName: "assets/note3.png"
            text: qsTr("قائمة")
            onClicked: root.exits.openList()
        },
        BarButton {
            objectName: "OpenCartView"
            iconName: "cart"
            text: qsTr("السلة")
            onClicked: root.exits.openCart()
        },
        ActionButton {
            objectName: "OpenChecoutView"
            kind: ActionButton.BarPrimary
            iconName: "check"
            text: qsTr("إتمام")
            onClicked: root.exits.openCheckout()
        }
    ]

    Deferred {
        fills: false
        wanted: root.exits.isOpen

        ConfirmExitPopup {
            documentExit: root.exits
            anchorItem: back
        }
    }
}
