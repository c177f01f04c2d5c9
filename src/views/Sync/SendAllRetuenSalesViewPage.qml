// Sending the stored returns.
import QtQuick

DocumentSendLayout {
    emptyText: qsTr("لا توجد مردودات بانتظار الإرسال")
}
