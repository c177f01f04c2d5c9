// Finding items: the tool bar, the letter strip, the first page, and the work area with its filters.
// Its children stand in the work area, between the filters and the entry panel.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit
import Vendaro.ItemViews

ColumnLayout {
    id: root

    required property ItemEntryScreen view
    property alias allItemsText: allItems.text
    property alias hasPriceCover: cover.visible
    property bool hasManufacturerFilter: true
    property alias firstCategoriesName: firstCategories.objectName
    property alias tools: toolRow.data
    property alias categoryTools: categoryToolRow.data
    property alias panel: panelRow.data
    default property alias content: contentArea.data
    // Set once the page has drawn its first frame: the covered work area then fills its lists.
    property bool ahead: false
    // Set once the first page has been shown. Its lists are made then, not for a screen that opens on its work
    // area, and kept while the work area covers them: dropping them would hold up the tap that leaves it.
    property bool firstPageMade: false

    Binding {
        root.firstPageMade: true
        when: root.view.onFirstPage
        restoreMode: Binding.RestoreNone
    }

    spacing: Theme.gap

    Connections {
        target: root.ahead ? null : root.Window.window
        function onFrameSwapped() { afterFrame.start() }
    }
    Timer {
        id: afterFrame
        interval: 0
        onTriggered: root.ahead = true
    }
    // Under the first page the work area makes its tiles ahead, from blank rows that the first list takes in
    // place; more than a tablet's screen holds.
    Component.onCompleted: if (root.view.onFirstPage) root.view.items.drawAhead(40)

    RowLayout {
        id: toolRow
        Layout.fillHeight: false
        spacing: Theme.gap

        SearchField {
            objectName: "TxtSearch"
            Layout.fillWidth: true
            placeholderText: qsTr("اسم الصنف أو رمزه")
            text: root.view.searchText
            onTextEdited: root.view.Seacrh(text)
        }
        ActionButton {
            objectName: "LblSearch"
            iconName: "close"
            Accessible.name: qsTr("مسح البحث")
            onClicked: root.view.searchText = ""
        }
        ActionButton {
            objectName: "CmdShowFound"
            visible: root.view.onFirstPage && root.view.items.count > 0
            kind: ActionButton.Primary
            iconName: "magnify"
            text: qsTr("النتائج %1").arg(root.view.items.count)
            onClicked: root.view.showWorkArea()
        }
        ActionButton {
            id: allItems
            objectName: "allitems"
            iconName: "apps"
            text: qsTr("كل الأصناف")
            onClicked: root.view.showAll()
        }
        ActionButton {
            id: sort
            objectName: "CmdsORTm0"
            iconName: "sort"
            text: qsTr("ترتيب")
            onClicked: root.view.sortMenu.open()
        }
        ActionButton {
            id: stock
            objectName: "CmdsORTm"
            iconName: "cloud-download"
            text: qsTr("المخزون")
            onClicked: root.view.askStock()
        }
        CheckField {
            id: cover
            objectName: "Ck"
            enabled: root.view.items.count > 0
            text: qsTr("إخفاء السعر")
            checked: root.view.coversPrices
            onToggled: root.view.coversPrices = checked
        }
    }
    // The first page and the work area share their place. The first page covers the work area rather than
    // hiding it: showing a hidden work area walked every item and node of it, most of the tap that leaves the
    // first page. Under it the work area is laid out and filled before the salesman leaves the first page.
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        RowLayout {
            id: panelRow
            objectName: "Main"
            anchors.fill: parent
            // Covered, it takes nothing: Qt hands a mouse's press to the tap handlers under the item that
            // accepted it.
            enabled: !root.view.onFirstPage
            spacing: Theme.gap

            Section {
                Layout.fillWidth: false
                Layout.preferredWidth: root.width > 1100 ? 216 : 176
                padding: Theme.gap
                heading: qsTr("الفئات")

                RowLayout {
                    id: categoryToolRow
                    Layout.fillHeight: false
                    visible: children.length > 0
                    spacing: 4
                }
                FilterList {
                    objectName: "Lst"
                    wanted: !root.view.onFirstPage || root.ahead
                    rows: root.view.categories
                    onChosen: row => root.view.chooseCategory(row)
                }
                Heading {
                    Layout.fillWidth: true
                    visible: root.hasManufacturerFilter
                    text: qsTr("الشركات")
                }
                FilterList {
                    objectName: "LstMani"
                    visible: root.hasManufacturerFilter
                    wanted: root.hasManufacturerFilter && (!root.view.onFirstPage || root.ahead)
                    rows: root.view.manufacturers
                    hasLogos: true
                    iconName: "factory"
                    onChosen: row => root.view.chooseManufacturer(row)
                }
            }
            Item {
                id: contentArea
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
        }
        Rectangle {
            objectName: "FirstGroup"
            anchors.fill: parent
            visible: root.view.onFirstPage
            color: Theme.ground

            RowLayout {
                anchors.fill: parent
                spacing: Theme.gap

                Section {
                    Layout.preferredWidth: 1
                    heading: qsTr("الفئات")

                    FilterList {
                        id: firstCategories
                        objectName: "LstCateg0"
                        wanted: root.firstPageMade
                        rows: root.view.categories
                        roomy: true
                        onChosen: row => root.view.chooseCategory(row)
                    }
                }
                Section {
                    Layout.preferredWidth: 1
                    heading: qsTr("الشركات")

                    FilterList {
                        objectName: "LstCateg1"
                        wanted: root.firstPageMade
                        rows: root.view.manufacturers
                        roomy: true
                        iconName: "factory"
                        onChosen: row => root.view.chooseManufacturer(row)
                    }
                }
            }
        }
    }
    LetterStrip {
        Layout.fillWidth: true
        letters: root.view.letters
        onChosen: row => root.view.chooseLetter(row)
    }

    Deferred {
        fills: false
        wanted: root.view.sortMenu.isOpen

        SortPopup {
            view: root.view
            anchorItem: sort
        }
    }
    Deferred {
        fills: false
        wanted: root.view.stockQuery.isOpen

        StockPopup {
            query: root.view.stockQuery
            anchorItem: stock
        }
    }
}
