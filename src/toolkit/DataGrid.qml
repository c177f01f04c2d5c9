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
    // Each column's width: its share by weight, or what its longest value needs at the small type when that is
    // more. The shares of the others shrink for it.
    readonly property var columnWidths: {
        const room = width - 2 * Theme.gap
        const least = shownColumns.map(column => leastWidth(column))
        const fixed = shownColumns.map(() => false)
        let unit = 0
        for (let changed = true; changed;) {
            changed = false
            let rest = room
            let weights = 0
            for (let i = 0; i < shownColumns.length; ++i) {
                if (fixed[i])
                    rest -= least[i]
                else
                    weights += shownColumns[i].weight
            }
            unit = weights > 0 ? Math.max(0, rest) / weights : 0
            for (let i = 0; i < shownColumns.length; ++i) {
                if (!fixed[i] && shownColumns[i].weight * unit < least[i]) {
                    fixed[i] = true
                    changed = true
                }
            }
        }
        return shownColumns.map((column, i) => fixed[i] ? least[i] : column.weight * unit)
    }
    // Where the longest values need more than the grid's width, the grid scrolls sideways instead of cutting
    // them; it starts at the first column.
    readonly property real rowWidth: {
        const needed = 2 * Theme.gap + widthBefore(shownColumns.length)
        return needed > width + 1 ? Math.ceil(needed) : width
    }

    contentWidth: rowWidth
    flickableDirection: rowWidth > width ? Flickable.HorizontalAndVerticalFlick : Flickable.VerticalFlick
    // The first column stands at the right.
    onRowWidthChanged: contentX = rowWidth - width
    onWidthChanged: contentX = rowWidth - width
    ScrollIndicator.horizontal: ScrollMark {}

    // A row draws the tick of its one tick column itself, so that the other cells need no icon of their own.
    readonly property int tickColumn: shownColumns.findIndex(column => column.tick)
    // Where it stands and what it shows, worked out once for all the rows.
    readonly property real tickX: Theme.gap + widthBefore(tickColumn) + 4
    readonly property string tickRole: tickColumn >= 0 ? shownColumns[tickColumn].role : ""

    function widthBefore(column: int): real {
        let widths = 0
        for (let i = 0; i < column; ++i)
            widths += columnWidths[i]
        return widths
    }
    // The longest of the company's values, with the cell's padding; a date breaks before its time.
    function leastWidth(column: GridColumn): real {
        if (column.holds === GridColumn.Text)
            return 0
        const longest = column.longest !== "" ? column.longest
                      : column.holds === GridColumn.Digit ? "8"
                      : column.holds === GridColumn.Amount ? Theme.longestAmount
                      : column.holds === GridColumn.Code ? Theme.longestCode : "00:00:00+03:00"
        return (column.bold ? boldType : smallType).advanceWidth(longest) + 2 * figurePadding
    }

    // Figures stand closer to each other than text, so that more of them fit.
    readonly property int figurePadding: 2

    FontMetrics {
        id: bodyType
        font.pixelSize: Theme.body
    }
    FontMetrics {
        id: smallType
        font.pixelSize: Theme.small
    }
    FontMetrics {
        id: boldType
        font.pixelSize: Theme.small
        font.bold: true
    }

    signal rowTapped(int row)

    headerPositioning: ListView.OverlayHeader
    // A Pane, so that a tap on the titles does not reach the row scrolled beneath them.
    header: Pane {
        z: 2
        width: root.rowWidth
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
                    required property int index
                    required property GridColumn modelData

                    width: root.columnWidths[index] ?? 0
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

        width: root.rowWidth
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
                    required property int index
                    required property GridColumn modelData
                    readonly property bool isDate: modelData.holds === GridColumn.Date
                    // Measured at the type that it starts with, so that a date's smaller type stays.
                    // A quantity in a text column shrinks as well.
                    readonly property bool tooWide: isDate ? bodyType.advanceWidth(text) + 2 * root.figurePadding > width
                                                           : implicitWidth > width && (modelData.holds !== GridColumn.Text
                                                                                       || /^[0-9.\/:-]+$/.test(text))

                    objectName: modelData.role
                    width: root.columnWidths[index] ?? 0
                    height: Theme.touch
                    leftPadding: modelData.holds === GridColumn.Text ? 4 : root.figurePadding
                    rightPadding: leftPadding
                    // As stored; a date with its time may break before the time, and nowhere else.
                    text: modelData.tick ? "" : modelData.holds === GridColumn.Date
                          ? String(row.model[modelData.role] ?? "").replace("T", "T\u200b") : row.model[modelData.role] ?? ""
                    font.bold: modelData.bold
                    // A figure or a date is never cut: its type shrinks, where a name gives way. Fitting lays the
                    // text out again, so only one that is too wide is fitted.
                    fontSizeMode: tooWide && !isDate ? Text.HorizontalFit : Text.FixedSize
                    minimumPixelSize: Theme.small
                    font.pixelSize: tooWide && isDate ? Theme.small : Theme.body
                    wrapMode: isDate ? Text.Wrap : Text.NoWrap
                    maximumLineCount: 2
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
