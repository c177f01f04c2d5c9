// The notes on one customer.
import QtQuick

NotesLayout {
    heading: qsTr("ملاحظات الزبون")
}
