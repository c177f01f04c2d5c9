// Sending the stored counts.
import QtQuick

DocumentSendLayout {
    emptyText: qsTr("لا توجد كشوف تعداد بانتظار الإرسال")
}
