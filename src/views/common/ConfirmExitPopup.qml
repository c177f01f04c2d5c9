// Asks whether to leave a document that is not saved.
import QtQuick
import Vendaro.Toolkit
import Vendaro.Common

ConfirmPopup {
    required property DocumentExit documentExit

    objectName: "ConfirmExit"
    callout: documentExit
    heading: qsTr("لم يُحفظ بعد: %1").arg(documentExit.kind)
    text: qsTr("إذا خرجت الآن فلن يُحفظ ما أدخلته. هل تريد الخروج؟")
    confirmText: qsTr("خروج دون حفظ")
    confirmIcon: "exit-to-app"
    cancelText: qsTr("متابعة العمل")
    onConfirmed: documentExit.leave()
}
