// A stored document in the day browser.
import QtQuick
import Vendaro.Toolkit
import Vendaro.Transactions

Item {
    id: page

    required property DetailStockViewScreen view

    StoredDocumentLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        view: page.view
        actions: ActionButton {
            objectName: "CmdMarkUnsent"
            iconName: "cloud-upload"
            text: qsTr("إعادة للإرسال")
            onClicked: page.view.markUnsent()
        }
    }
}
