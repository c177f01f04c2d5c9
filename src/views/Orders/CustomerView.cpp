#include "CustomerView.h"

#include "Codes.h"
#include "CustomerRows.h"
#include "Database.h"
#include "DeviceSettings.h"
#include "DocumentExit.h"
#include "Order.h"
#include "Screen.h"
#include "TypedText.h"

#include <cmath>

void CustomerView::search(const QString &text)
{
    tryRead([&] {
        customers()->setRows(database().rows(R"(
            SELECT c.Code, c.Name, w.Name AS WName, c.Balance
            FROM Customers c JOIN WareHouses w ON w.Code = c.WareHouse
            WHERE :T1 = '%%' OR c.Name LIKE :T1 OR c.Code LIKE :T1
            ORDER BY c.Code)",
                                             {QString('%' + text + '%')}));
    });
}

void CustomerView::openQuickAdd()
{
    Order::Ord = {};
    m_refusal.clear();
    tryRead([this] {
        m_newCode = numberText(NewCustomerCode(database()));
        m_warehouses.setRows(warehouseRows(database()));
    });
    emit formChanged();
    m_addNew.open();
}

void CustomerView::saveQuickAdd()
{
    if (!m_addNew.isOpen() || m_newCode.trimmed().isEmpty())
        return;
    const double code = typedNumber(m_newCode);
    if (!isCustomerCode(code))
        return refuse(tr("رقم الزبون يجب أن يكون عدداً صحيحاً أكبر من صفر."));

    bool isInUse = false;
    if (!tryWrite(tr("تعذّر حفظ الزبون."), [&] {
            isInUse = !customerRow(database(), code).isEmpty();
            if (!isInUse)
                insertCustomer(code);
        }))
        return;
    if (isInUse)
        return refuse(tr("هذا الرقم مستخدم لزبون آخر."));

    const ScreenData customer = customerRecord(typedText(m_newName), code);
    m_newName.clear();
    m_newTelephone.clear();
    m_newAddress.clear();
    emit formChanged();
    push(Screen::CustomerDashBoardView, customer);
}

void CustomerView::openNewCompany()
{
    push(Screen::NewCompany);
}

void CustomerView::openHome()
{
    push(Screen::VendaroHomeView);
}

void CustomerView::activate()
{
    VisitList::activate();
    tryRead([this] { m_mayAdd = mayAddCustomers(database()); });
    emit mayAddChanged();
    search({});
}

void CustomerView::insertCustomer(double code) const
{
    const Row chosen = m_warehouses.current();
    database().execute(R"(
        INSERT INTO Customers (Code, Name, Telephone, Address, WareHouse, Picture, Sts, Sync,
            Email, Remarks, Cash, Cheque, Active, Balance, X, Y, MAXBalance, CheqBalance, Discount, PriceList,
            CompanyType, RegNo, IdNo, Managername, City, Fax, Mobile, PaymentType,
            Auth1, Auth1Id, Auth2, Auth2Id, Sign1, Sign2)
        VALUES (?, ?, ?, ?, ?, ?, ?, ?,
            '', '', 1, 1, 1, 0, 0, 0, 0, 0, 0, 0,
            0, 0, 0, 0, 0, 0, 0, 0,
            0, 0, 0, 0, 0, 0))",
                       {code, typedText(m_newName), typedText(m_newTelephone), typedText(m_newAddress),
                        chosen.isEmpty() ? MainWarehouse : chosen.value("Code"), CustomerPicturePlaceholder,
                        CustomerOrigin::Device, CustomerSyncFlag::Waiting});
    assignToSalesman(database(), code);
}

void CustomerView::refuse(const QString &reason)
{
    m_refusal = reason;
    emit formChanged();
}
