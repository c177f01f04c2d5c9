// The day's sales orders.
import QtQuick

DayLayout {
    emptyText: qsTr("لا توجد طلبيات في هذا اليوم")
    showsRemarks: true
}
