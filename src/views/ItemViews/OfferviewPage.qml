// The offers screen.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit
import Vendaro.ItemViews

ScreenPage {
    id: page

    required property OfferScreen view

    heading: qsTr("العروض")
    padding: Theme.gap
    navigation: BackButton {
        onClicked: page.view.goBack()
    }
    actions: SearchField {
        objectName: "TxtSearch"
        width: 288
        placeholderText: qsTr("اسم الصنف أو رمزه")
        onTextEdited: page.view.Seacrh(text)
    }

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gap

        ColumnLayout {
            spacing: Theme.gap

            Notice {
                name: "LblNoDocument"
                Layout.fillWidth: true
                kind: Notice.Warning
                text: page.view.hasDocument ? ""
                                            : qsTr("لا يوجد مستند مفتوح: ما تأخذه هنا لن يدخل في طلبية. ابدأ طلبية من قائمة الزبون.")
            }
            TileGrid {
                Layout.fillWidth: true
                Layout.fillHeight: true
                leastCellWidth: 232
                cellHeight: 240
                emptyText: qsTr("لا توجد عروض")
                rows: page.view.offers
                delegate: Tile {
                    id: tile

                    required property string code
                    required property string name
                    required property string toDate
                    required property string qty

                    text: name
                    codeText: code
                    note: toDate ? qsTr("حتى %1").arg(toDate) : ""
                    image.placeholder: "sale"
                    selected: index === page.view.offers.currentRow
                    onClicked: page.view.chooseOffer(index)
                    values: TileValue {
                        of: 1
                        name: "LblQty"
                        caption: qsTr("كمية")
                        text: tile.qty
                    }

                    TileButton {
                        id: button
                        iconName: "format-list-bulleted"
                        Accessible.name: qsTr("أصناف العرض")
                        onClicked: {
                            contents.anchorItem = button
                            contents.heading = tile.name
                            page.view.showContents(tile.index)
                        }
                    }
                }
            }
        }
        EntryCard {
            panel: page.view.panel
            forOffers: true
        }
    }
    CalloutPopup {
        id: contents
        objectName: "AlertMe"
        callout: page.view.contentList
        width: 560

        RowList {
            objectName: "LstX"
            Layout.fillWidth: true
            Layout.preferredHeight: 288
            emptyText: qsTr("لا أصناف في هذا العرض")
            model: page.view.contents
            delegate: OfferItemRow {
                onClicked: page.view.contentList.close()
            }
        }
        PopupCloseButton {
            callout: page.view.contentList
        }
    }
}
