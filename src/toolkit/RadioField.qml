// One of several choices that stand side by side under one parent.
import QtQuick

CheckField {
    autoExclusive: true
    mark: checked ? "radiobox-marked" : "radiobox-blank"
    Accessible.role: Accessible.RadioButton
}
