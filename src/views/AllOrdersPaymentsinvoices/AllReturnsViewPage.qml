// The day's sales returns.
import QtQuick

DayLayout {
    emptyText: qsTr("لا توجد مردودات في هذا اليوم")
}
