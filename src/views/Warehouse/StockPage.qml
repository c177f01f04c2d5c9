// The warehouse stock list.
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit
import Vendaro.Warehouse

ScreenPage {
    id: page

    required property StockScreen view

    heading: qsTr("مخزون المستودع")
    navigation: BackButton {
        onClicked: page.view.goBack()
    }
    actions: BusySpinner {
        objectName: "Bsy"
        visible: page.view.isBusy
        color: Theme.inverse
    }

    Section {
        anchors.fill: parent

        SearchField {
            objectName: "TxtSearch"
            Layout.fillWidth: true
            placeholderText: qsTr("أول اسم الصنف أو رمزه")
            onTextEdited: page.view.search(text)
        }
        DataGrid {
            objectName: "partiesGrid"
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: page.view.items
            emptyText: page.view.isBusy ? qsTr("جارٍ سؤال الخادم") : qsTr("لا توجد أصناف للعرض")
            columns: [
                GridColumn { role: "itemCode"; holds: GridColumn.Code; title: qsTr("الرمز") },
                GridColumn { role: "itemName"; title: qsTr("الصنف"); weight: 3 },
                GridColumn { role: "total"; holds: GridColumn.Amount; title: qsTr("المخزون"); bold: true }
            ]
        }
    }
}
