/*
 * Collects the form's texts by box name, and on saving inserts a customer under a newly drawn
 * code, assigns him to the salesman and opens his dashboard. Entries stay in memory until save. A
 * refused or failed save returns before finish, so the form stays open with everything typed.
 */
#include "NewCompany.h"

#include "Codes.h"
#include "CustomerRows.h"
#include "Database.h"
#include "DocumentExit.h"
#include "Messages.h"
#include "Numbers.h"
#include "Screen.h"
#include "TypedText.h"

void NewCompany::setText(const QString &box, const QString &text)
{
    m_texts.insert(box, text);
    emit textsChanged();
}

void NewCompany::save()
{
    // Declared outside the lambda because the messages and the dashboard below need both results.
    double code = 0;
    CustomerChange added = CustomerChange::Done;
    // isActive is asked first, so a save on an inactive form draws no code and writes nothing.
    if (!isActive() || !tryWrite(tr("تعذّر حفظ الزبون."), [&] {
            code = NewCustomerCode(database());
            added = insertCustomer(code);
            // A refused insert must not be followed by an assignment, which would name a code that
            // is not this customer's.
            if (added == CustomerChange::Done)
                assignToSalesman(database(), code);
        }))
        return;
    if (added == CustomerChange::Nameless)
        return Messages::showFailure(tr("أدخل اسم الشركة أولاً."));
    // Codes too large to count on leave no next one; the form waits until that is put right.
    if (added == CustomerChange::CodeTaken)
        return Messages::showFailure(tr("الرقم %1 مستخدم لزبون آخر، فلم يُحفظ الزبون.").arg(numberText(code)));
    // Back from the new customer leads past this form, which has done its work.
    finish();
    push(Screen::CustomerDashBoardView, customerRecord(text("TxtCompanyName"), code));
}

QString NewCompany::text(const char *box) const
{
    // A box that was never filled has no entry in the map and yields an empty text, not an error.
    return typedText(m_texts.value(box).toString());
}

bool NewCompany::hasEntries() const
{
    // Text of spaces alone does not count as an entry, nor does a change of the payment terms or
    // the day.
    return !m_firstSignature.isEmpty() || !m_secondSignature.isEmpty() ||
           std::ranges::any_of(m_texts,
                               [](const QVariant &text) { return !text.toString().trimmed().isEmpty(); });
}

CustomerChange NewCompany::insertCustomer(double code) const
{
    QVariantMap columns{{"Code", code},
                        {"Name", text("TxtCompanyName")},
                        {"PaymentType", int{m_paymentTerms}},
                        {"Sign1", m_firstSignature.SignatureImageText()},
                        {"Sign2", m_secondSignature.SignatureImageText()},
                        {"Picture", "0"}};
    // Pairs each column with the box that fills it; a box name that differs from the key given to
    // setText would silently store an empty text.
    for (const auto &[column, box] : {std::pair{"Telephone", "TxtCompanyTel"},
                                      {"Address", "TxtCompanyAddress"},
                                      {"CompanyType", "TxtCompanyType"},
                                      {"RegNo", "TxtRegNo"},
                                      {"IdNo", "TxtCompanyId"},
                                      {"Managername", "TxtManagerName"},
                                      {"City", "TxtCity"},
                                      {"Fax", "TxtFax"},
                                      {"Mobile", "TxtMobile"},
                                      {"Auth1", "TxtAuth1"},
                                      {"Auth1Id", "TxtId1"},
                                      {"Auth2", "TxtAuth2"},
                                      {"Auth2Id", "TxtId2"}})
        columns.insert(column, text(box));
    return addCustomer(database(), columns);
}
