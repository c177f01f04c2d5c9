#include "NewCompany.h"

#include "Codes.h"
#include "CustomerRows.h"
#include "Database.h"
#include "DocumentExit.h"
#include "Screen.h"
#include "TypedText.h"

void NewCompany::setText(const QString &box, const QString &text)
{
    m_texts.insert(box, text);
    emit textsChanged();
}

void NewCompany::save()
{
    double code = 0;
    if (isActive() && tryWrite(tr("تعذّر حفظ الزبون."), [&] {
            code = NewCustomerCode(database());
            insertCustomer(code);
            assignToSalesman(database(), code);
        }))
        push(Screen::CustomerDashBoardView, customerRecord(text("TxtCompanyName"), code));
}

QString NewCompany::text(const char *box) const
{
    return typedText(m_texts.value(box).toString());
}

void NewCompany::insertCustomer(double code) const
{
    database().execute(R"(
        INSERT INTO Customers (Code, Name, Telephone, Address, CompanyType, RegNo, IdNo, Managername,
            City, Fax, Mobile, Auth1, Auth1Id, Auth2, Auth2Id, PaymentType, Sign1, Sign2, Sts, Sync,
            Email, Remarks, Picture, Active, Balance, X, Y, Cash, Cheque, MAXBalance, CheqBalance)
        VALUES (?, ?, ?, ?, ?, ?, ?, ?,
            ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?,
            '', '', '0', 1, 0, 0, 0, 0, 0, 0, 0))",
                       {code,
                        text("TxtCompanyName"),
                        text("TxtCompanyTel"),
                        text("TxtCompanyAddress"),
                        text("TxtCompanyType"),
                        text("TxtRegNo"),
                        text("TxtCompanyId"),
                        text("TxtManagerName"),
                        text("TxtCity"),
                        text("TxtFax"),
                        text("TxtMobile"),
                        text("TxtAuth1"),
                        text("TxtId1"),
                        text("TxtAuth2"),
                        text("TxtId2"),
                        int{m_paymentTerms},
                        m_firstSignature.SignatureImageText(),
                        m_secondSignature.SignatureImageText(),
                        CustomerOrigin::Device,
                        CustomerSyncFlag::Waiting});
}
