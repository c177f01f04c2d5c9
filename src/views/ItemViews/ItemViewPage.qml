// The single-item card screen.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit
import Vendaro.ItemViews

EntryFrame {
    id: page

    required property ItemScreen view
    property Item zoomAnchor

    exits: view.exits
    mode: EntryFrame.CardMode

    BrowseLayout {
        anchors.fill: parent
        view: page.view
        allItemsText: qsTr("كل الأصناف (%1)").arg(page.view.count)
        panel: Deferred {
            wanted: !page.view.onFirstPage
            ahead: true

            EntryCard {
                panel: page.view.panel
            }
        }

        Deferred {
            anchors.fill: parent
            wanted: !page.view.onFirstPage
            ahead: true

            ColumnLayout {
                anchors.fill: parent
                spacing: Theme.gap

                RowList {
                    id: cards
                    objectName: "Lstm"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    interactive: false
                    emptyText: qsTr("لا توجد أصناف")
                    model: page.view.items
                    delegate: ItemCard {
                        width: cards.width
                        height: cards.height
                        coversPrice: page.view.coversPrices
                        onZoomed: button => {
                            page.zoomAnchor = button
                            page.view.zoomItem(0)
                        }

                        DragHandler {
                            property point stroke

                            function measure() {
                                stroke = Qt.point(centroid.position.x - centroid.pressPosition.x,
                                                  centroid.position.y - centroid.pressPosition.y)
                            }

                            target: null
                            onCentroidChanged: if (active) measure()
                            // A flick can arrive as one move, which activates the handler after its centroid moved.
                            onActiveChanged: active ? measure() : page.view.swipe(stroke)
                        }
                    }
                }
                RowLayout {
                    Layout.fillHeight: false

                    ActionButton {
                        objectName: "CmdPrevious"
                        Layout.preferredWidth: 160
                        iconName: "chevron-right"
                        text: qsTr("السابق")
                        onClicked: page.view.step(-1)
                    }
                    Caption {
                        Layout.fillWidth: true
                        text: qsTr("%1 من %2").arg(page.view.position).arg(page.view.count)
                        horizontalAlignment: Text.AlignHCenter
                    }
                    ActionButton {
                        objectName: "CmdNext"
                        Layout.preferredWidth: 160
                        iconName: "chevron-left"
                        text: qsTr("التالي")
                        onClicked: page.view.step(1)
                    }
                }
            }
        }
    }
    Deferred {
        fills: false
        wanted: page.view.zoom.isOpen

        PicturePopup {
            anchorItem: page.zoomAnchor
            zoom: page.view.zoom
        }
    }
}
