// A button of the action bar.
import QtQuick

ActionButton {
    kind: ActionButton.Bar
}
