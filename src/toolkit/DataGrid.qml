// The one data grid: a list whose rows are cut into titled columns.
// Qt 6.4 cannot make a list header from a bound component, so the ids here are reached unbound.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls.Basic

RowList {
    id: root

    property list<GridColumn> columns

    readonly property real unitWidth: {
        let weights = 0
        for (let i = 0; i < columns.length; ++i)
            weights += columns[i].visible ? columns[i].weight : 0
        return (width - 2 * Theme.gap) / Math.max(weights, 1)
    }

    signal rowTapped(int row)

    headerPositioning: ListView.OverlayHeader
    // A Pane, so that a tap on the titles does not reach the row scrolled beneath them.
    header: Pane {
        z: 2
        width: root.width
        height: 40
        padding: 0
        background: Rectangle {
            radius: Theme.gap
            color: Theme.accentSoft
        }

        Row {
            x: Theme.gap

            Repeater {
                model: root.columns

                Caption {
                    required property GridColumn modelData

                    width: modelData.weight * root.unitWidth
                    height: 40
                    leftPadding: 4
                    rightPadding: 4
                    visible: modelData.visible
                    text: modelData.title
                    color: Theme.accent
                    font.bold: true
                }
            }
        }
    }

    delegate: AbstractButton {
        id: row

        required property int index
        required property var model

        width: root.width
        height: Theme.touch
        focusPolicy: Qt.NoFocus
        onClicked: root.rowTapped(index)
        background: Rectangle {
            radius: Theme.gap
            color: row.down || row.index === root.chosenRow ? Theme.accentPressed : row.index % 2 ? Theme.stripe : Theme.card
        }

        Row {
            x: Theme.gap

            Repeater {
                model: root.columns

                PlainLabel {
                    id: cell

                    required property GridColumn modelData
                    readonly property var value: row.model ? row.model[modelData.role] : ""

                    objectName: modelData.role
                    width: modelData.weight * root.unitWidth
                    height: Theme.touch
                    leftPadding: 4
                    rightPadding: 4
                    visible: modelData.visible
                    text: modelData.tick ? "" : value ?? ""
                    font.bold: modelData.bold
                    // A number, a code or a date is never cut: its type shrinks, where a name gives way.
                    fontSizeMode: /^[0-9.\/:-]+$/.test(text) ? Text.HorizontalFit : Text.FixedSize
                    minimumPixelSize: Theme.small

                    Loader {
                        anchors.left: parent.left
                        anchors.leftMargin: 4
                        anchors.verticalCenter: parent.verticalCenter
                        active: cell.modelData.tick
                        sourceComponent: Icon {
                            size: 28
                            source: cell.value ? "checkbox-marked" : "checkbox-blank-outline"
                        }
                    }
                }
            }
        }
    }
}
