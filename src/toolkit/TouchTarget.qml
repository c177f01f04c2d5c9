// A plain rectangle that a finger taps: the rows and tiles that a screen makes by the dozen as it opens,
// where a Control's font, locale and hover lookups through every parent cost more than what it draws.
// Transparent unless given a colour.
import QtQuick

Rectangle {
    id: root

    property string text
    readonly property bool down: tap.pressed

    signal clicked

    color: "transparent"
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: clicked()

    TapHandler {
        id: tap
        // A row that its list lets go under a finger leaves the scene still holding the press; Qt's handler
        // would then take the lift for a window that it no longer has.
        enabled: root.parent !== null
        onTapped: root.clicked()
    }
}
