// Sending the stored orders.
import QtQuick

DocumentSendLayout {
    emptyText: qsTr("لا توجد طلبيات بانتظار الإرسال")
}
