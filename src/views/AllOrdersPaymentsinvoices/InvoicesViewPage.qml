// The day's sales invoices.
import QtQuick

DayLayout {
    emptyText: qsTr("لا توجد فواتير في هذا اليوم")
}
