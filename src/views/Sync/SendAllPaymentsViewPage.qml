// Sending the stored receipts.
import QtQuick

DocumentSendLayout {
    emptyText: qsTr("لا توجد سندات قبض بانتظار الإرسال")
}
