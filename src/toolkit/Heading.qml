// The name of a card or a section.
import QtQuick

PlainLabel {
    color: Theme.accent
    font.bold: true
}
