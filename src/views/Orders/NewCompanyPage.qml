// The new-customer form. It has no action bar, to leave its room to the fields and the two pads.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vendaro.Toolkit
import Vendaro.Orders

ScreenPage {
    id: page

    required property NewCompanyScreen view

    // A tap on the caption empties the box.
    component Field: RowLayout {
        id: field

        property string name
        property string caption
        property alias numeric: box.numeric

        spacing: 4

        AbstractButton {
            objectName: "Clear" + field.name
            implicitWidth: 104
            implicitHeight: Theme.touch
            focusPolicy: Qt.NoFocus
            Accessible.name: qsTr("مسح %1").arg(field.caption)
            onClicked: page.view.setText(field.name, "")
            contentItem: Caption {
                text: field.caption
            }
        }
        InputField {
            id: box
            objectName: field.name
            Layout.fillWidth: true
            text: page.view.texts[field.name] ?? ""
            Accessible.name: field.caption
            onTextEdited: page.view.setText(field.name, text)
        }
    }
    component Terms: RadioField {
        required property int terms

        Layout.fillWidth: true
        checked: page.view.paymentTerms === terms
        onToggled: page.view.paymentTerms = terms
    }

    actionBarVisible: false

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        RowLayout {
            spacing: Theme.margin

            BackButton {
                id: back
                kind: ActionButton.Secondary
                onClicked: page.view.leaving.ask()
            }
            Heading {
                Layout.fillWidth: true
                text: qsTr("فتح حساب زبون")
                font.pixelSize: Theme.large
            }
            Caption {
                text: qsTr("تاريخ التوقيع")
            }
            DateSpinner {
                objectName: "TxtDate"
                picker: page.view.day
            }
        }
        Card {
            Layout.fillWidth: true
            verticalPadding: 12

            GridLayout {
                anchors.fill: parent
                flow: GridLayout.TopToBottom
                rows: 5
                rowSpacing: 4
                columnSpacing: Theme.margin

                Field { name: "TxtCompanyName"; caption: qsTr("اسم الشركة") }
                Field { name: "TxtCompanyType"; caption: qsTr("نوع الشركة") }
                Field { name: "TxtRegNo"; caption: qsTr("رقم التسجيل") }
                Field { name: "TxtCompanyId"; caption: qsTr("الرقم الوطني") }
                Field { name: "TxtManagerName"; caption: qsTr("اسم المدير") }

                Field { name: "TxtCity"; caption: qsTr("المدينة") }
                Field { name: "TxtCompanyAddress"; caption: qsTr("العنوان") }
                Field { name: "TxtCompanyTel"; caption: qsTr("الهاتف"); numeric: true }
                Field { name: "TxtMobile"; caption: qsTr("الخلوي"); numeric: true }
                Field { name: "TxtFax"; caption: qsTr("الفاكس"); numeric: true }

                Field { name: "TxtAuth1"; caption: qsTr("المفوض الأول") }
                Field { name: "TxtId1"; caption: qsTr("هوية الأول"); numeric: true }
                Field { name: "TxtAuth2"; caption: qsTr("المفوض الثاني") }
                Field { name: "TxtId2"; caption: qsTr("هوية الثاني"); numeric: true }
                Field { name: "TxtSignName"; caption: qsTr("اسم الموقّع") }
            }
        }
        RowLayout {
            spacing: Theme.gap

            SignatureCard {
                name: "Sign"
                Layout.preferredWidth: 300
                caption: qsTr("التوقيع الأول")
                signature: page.view.firstSignature
            }
            SignatureCard {
                name: "Sign0"
                Layout.preferredWidth: 300
                caption: qsTr("التوقيع الثاني")
                signature: page.view.secondSignature
            }
            Section {
                Layout.fillWidth: false
                Layout.preferredWidth: 360
                heading: qsTr("طريقة الدفع")
                verticalPadding: Theme.gap

                GridLayout {
                    Layout.alignment: Qt.AlignTop
                    columns: 2
                    rowSpacing: 0

                    Terms { objectName: "OpCWithDriver"; terms: NewCompanyScreen.CashToDriver; text: qsTr("نقداً للسائق") }
                    Terms { objectName: "OpCCWithDriver"; terms: NewCompanyScreen.ChequeToDriver; text: qsTr("شيك للسائق") }
                    Terms { objectName: "OpCSales"; terms: NewCompanyScreen.CashToSalesman; text: qsTr("نقداً للمندوب") }
                    Terms { objectName: "OpCCSalesMan"; terms: NewCompanyScreen.ChequeToSalesman; text: qsTr("شيك للمندوب") }
                }
                ActionButton {
                    objectName: "CmdSave"
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignBottom
                    kind: ActionButton.Primary
                    iconName: "content-save"
                    text: qsTr("حفظ الزبون")
                    onClicked: page.view.save()
                }
            }
        }
    }
    ConfirmPopup {
        objectName: "ConfirmExit"
        callout: page.view.leaving
        anchorItem: back
        heading: qsTr("لم يُحفظ بعد: الزبون الجديد")
        text: qsTr("إذا خرجت الآن فلن يُحفظ ما كتبته في النموذج ولا التوقيعان. هل تريد الخروج؟")
        confirmText: qsTr("خروج دون حفظ")
        confirmIcon: "exit-to-app"
        cancelText: qsTr("متابعة العمل")
        onConfirmed: page.view.leaving.leave()
    }
}
