// One line of text, aligned to the reading start. It never interprets markup.
import QtQuick

Text {
    textFormat: Text.PlainText
    color: Theme.ink
    font.pixelSize: Theme.body
    elide: Text.ElideRight
    horizontalAlignment: Text.AlignLeft
    verticalAlignment: Text.AlignVCenter
}
