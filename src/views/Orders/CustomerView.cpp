/*
 * Lists the device's customers by a typed search and adds new ones through a short form.
 * activate() reads whether customers may be added and shows the full list; openQuickAdd() proposes
 * a code, and saveQuickAdd() checks it, stores the customer by insertCustomer() and moves on to
 * his dashboard. A refusal leaves the form as typed, with the reason shown.
 */
#include "CustomerView.h"

#include "Codes.h"
#include "CustomerRows.h"
#include "Database.h"
#include "DeviceSettings.h"
#include "DocumentExit.h"
#include "Order.h"
#include "Screen.h"
#include "SearchText.h"
#include "TypedText.h"

#include <cmath>

void CustomerView::search(const QString &text)
{
    // Whatever warehouses the company lists now, he is a customer of the device, to be visited; and once,
    // even where it lists his warehouse twice.
    tryRead([&] {
        // An empty search becomes '%%' and lists everyone; "12" becomes '%12%' and finds the codes
        // 12 and 312 as well as names containing 12. Digits are made western on both sides, so the
        // script they were typed in does not matter.
        customers()->setRows(database().rows(QStringLiteral(R"(
            SELECT c.Code, c.Name, (SELECT Name FROM WareHouses WHERE Code = c.WareHouse) AS WName, c.Balance
            FROM Customers c
            WHERE :T1 = '%%' OR %1 LIKE :T1 OR c.Code LIKE :T1
            ORDER BY c.Code)")
                                                 .arg(westernDigitsOf("c.Name")),
                                             {QString('%' + westernDigits(text) + '%')}));
    });
}

void CustomerView::openQuickAdd()
{
    // The form starts with a blank document, so whatever Ord held is gone once it opens.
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
    if (!m_addNew.isOpen())
        return;
    if (m_newCode.trimmed().isEmpty())
        return refuse(tr("أدخل رقم الزبون."));
    const double code = typedNumber(m_newCode);
    // Checked before the write, so that no row is attempted under a code such as 0 or 1.5.
    if (!isCustomerCode(code))
        return refuse(tr("رقم الزبون يجب أن يكون عدداً صحيحاً أكبر من صفر."));

    CustomerChange added = CustomerChange::Done;
    if (!tryWrite(tr("تعذّر حفظ الزبون."), [&] { added = insertCustomer(code); }))
        return;
    if (added == CustomerChange::CodeTaken)
        return refuse(tr("هذا الرقم مستخدم لزبون آخر."));
    if (added == CustomerChange::Nameless)
        return refuse(tr("أدخل اسم الزبون."));

    // Built before the fields are cleared, since it takes the name from them.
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
    // Empty text lists all customers, whatever was searched before.
    search({});
}

CustomerChange CustomerView::insertCustomer(double code) const
{
    // With no warehouse chosen the customer goes to MainWarehouse.
    const Row chosen = m_warehouses.current();
    const CustomerChange added =
        addCustomer(database(), {{"Code", code},
                                 {"Name", typedText(m_newName)},
                                 {"Telephone", typedText(m_newTelephone)},
                                 {"Address", typedText(m_newAddress)},
                                 {"WareHouse", chosen.isEmpty() ? MainWarehouse : chosen.value("Code")},
                                 {"Picture", CustomerPicturePlaceholder},
                                 {"Cash", 1},
                                 {"Cheque", 1},
                                 {"Sign1", 0},
                                 {"Sign2", 0}});
    // Only a customer who was really added is assigned; a taken code would otherwise assign
    // somebody else's. Both steps run inside the tryWrite() of saveQuickAdd().
    if (added == CustomerChange::Done)
        assignToSalesman(database(), code);
    return added;
}

void CustomerView::refuse(const QString &reason)
{
    m_refusal = reason;
    emit formChanged();
}
