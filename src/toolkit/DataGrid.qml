// The one data grid: a list whose rows are cut into titled columns.
// Qt 6.4 cannot make a list header from a bound component, so the ids here are reached unbound.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls.Basic

RowList {
    id: root

    property list<GridColumn> columns

    // Only the columns shown get cells: a hidden one would still be made and laid out in every row.
    readonly property var shownColumns: {
        const shown = []
        for (let i = 0; i < columns.length; ++i) {
            if (columns[i].visible)
                shown.push(columns[i])
        }
        return shown
    }
    readonly property real unitWidth: (width - 2 * Theme.gap) / Math.max(weightBefore(shownColumns.length), 1)
    // A row draws the tick of its one tick column itself, so that the other cells need no icon of their own.
    readonly property int tickColumn: shownColumns.findIndex(column => column.tick)
    // Where it stands and what it shows, worked out once for all the rows.
    readonly property real tickX: Theme.gap + weightBefore(tickColumn) * unitWidth + 4
    readonly property string tickRole: tickColumn >= 0 ? shownColumns[tickColumn].role : ""

    function weightBefore(column: int): real {
        let weights = 0
        for (let i = 0; i < column; ++i)
            weights += shownColumns[i].weight
        return weights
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
                model: root.shownColumns

                Caption {
                    required property GridColumn modelData

                    width: modelData.weight * root.unitWidth
                    height: 40
                    leftPadding: 4
                    rightPadding: 4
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
                model: root.shownColumns

                PlainLabel {
                    required property GridColumn modelData

                    objectName: modelData.role
                    width: modelData.weight * root.unitWidth
                    height: Theme.touch
                    leftPadding: 4
                    rightPadding: 4
                    text: modelData.tick ? "" : row.model[modelData.role] ?? ""
                    font.bold: modelData.bold
                    // A number, a code or a date is never cut: its type shrinks, where a name gives way. Fitting
                    // lays the text out again, so only one that is too wide is fitted.
                    fontSizeMode: implicitWidth > width && /^[0-9.\/:-]+$/.test(text) ? Text.HorizontalFit : Text.FixedSize
                    minimumPixelSize: Theme.small
                }
            }
        }
        Loader {
            anchors.left: parent.left
            anchors.leftMargin: root.tickX
            anchors.verticalCenter: parent.verticalCenter
            active: root.tickColumn >= 0
            sourceComponent: Icon {
                size: 28
                source: row.model[root.tickRole] ? "checkbox-marked" : "checkbox-blank-outline"
            }
        }
    }
}
