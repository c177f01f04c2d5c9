// The toolkit's controls side by side.
import QtQuick
import QtQuick.Layouts
import Vendaro.Toolkit

ScreenPage {
    id: page

    required property RowModel rows
    required property DayPicker day
    required property Keypad keypad

    anchors.fill: parent
    navigation: BackButton {}

    RowLayout {
        anchors.fill: parent

        Section {
            DayChooser { picker: page.day }
            DataGrid {
                objectName: "Grid"
                Layout.fillWidth: true
                Layout.fillHeight: true
                model: page.rows
                chosenRow: page.rows.currentRow
                onRowTapped: row => page.rows.currentRow = row
                columns: [
                    GridColumn { role: "odd"; tick: true; weight: 0.3 },
                    GridColumn { role: "name"; title: "الصنف"; weight: 2 },
                    GridColumn { role: "qty"; title: "الكمية"; bold: true }
                ]
            }
        }
        Section {
            Stepper { name: "TxtQty"; caption: "الكمية"; text: "-12.5" }
            SearchField { Layout.fillWidth: true }
            NoteField { Layout.fillWidth: true; placeholderText: "ملاحظات" }
            RadioField { text: "نقداً"; checked: true }
            ProgressStrip { Layout.fillWidth: true; value: 0.3 }
            BusySpinner {}
            PickList { Layout.fillWidth: true; Layout.fillHeight: true; rows: page.rows }
        }
    }
    KeypadPopup { keypad: page.keypad; fields: page }
}
