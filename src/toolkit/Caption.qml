// Small, quiet text that names or explains something else.
import QtQuick

PlainLabel {
    color: Theme.muted
    font.pixelSize: Theme.small
}
