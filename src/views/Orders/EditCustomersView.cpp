#include "EditCustomersView.h"

#include "Codes.h"
#include "CustomerHost.h"
#include "CustomerRows.h"
#include "Database.h"
#include "Messages.h"
#include "Numbers.h"
#include "TypedText.h"

#include <cmath>

bool EditCustomersView::isFromServer() const
{
    return !m_stored.isEmpty() && m_stored.integer("Sts") != CustomerOrigin::Device;
}

void EditCustomersView::save()
{
    if (m_stored.isEmpty())
        return;
    const double code = typedNumber(m_code);
    if (m_code.trimmed().isEmpty() || (!isCustomerCode(code) && code != m_stored.number("Code"))) {
        Messages::showFailure(tr("رقم الزبون يجب أن يكون عدداً صحيحاً أكبر من صفر."));
        return;
    }

    bool isTaken = false;
    const bool written = tryWrite(tr("تعذّر حفظ بيانات الزبون."), [&] {
        isTaken = code != m_stored.number("Code") && !customerRow(database(), code).isEmpty();
        if (!isTaken)
            store(code);
    });
    if (isTaken) {
        Messages::showFailure(tr("هذا الرقم مستعمل لزبون آخر."));
    } else if (written) {
        auto *dashboard = hostAs<CustomerHost>();
        dashboard->customerEdited(code);
        dashboard->showPane(CustomerHost::CardPane);
    }
}

void EditCustomersView::remove()
{
    const auto erase = [this] {
        database().execute("DELETE FROM Customers WHERE Code = ?", {m_stored.value("Code")});
    };
    if (isFromServer() && tryWrite(tr("تعذّر حذف الزبون."), erase))
        hostAs<CustomerHost>()->Fire();
}

void EditCustomersView::activate()
{
    m_stored = {};
    tryRead([this] {
        m_warehouses.setRows(warehouseRows(database()));
        if (const auto *dashboard = hostAs<CustomerHost>())
            m_stored = customerRow(database(), dashboard->customerCode());
    });
    m_code = m_stored.text("Code");
    m_name = m_stored.text("Name");
    m_telephone = m_stored.text("Telephone");
    m_address = m_stored.text("Address");
    m_warehouses.choose("Code", m_stored.number("WareHouse"));
    emit formChanged();
}

void EditCustomersView::store(double code) const
{
    const double old = m_stored.number("Code");
    Database &db = database();
    // With no warehouse picked, he keeps the one that the list does not have.
    db.execute("UPDATE Customers SET Code = ?, Name = ?, Telephone = ?, Address = ?, WareHouse = ifnull(?, "
               "WareHouse) "
               "WHERE Code = ?",
               {code, typedText(m_name), typedText(m_telephone), typedText(m_address),
                m_warehouses.current().value("Code"), old});
    if (code == old)
        return;

    for (const auto &[table, column] : {std::pair{"Header", "Customer"},
                                        {"SalesManCustomers", "Customer"},
                                        {"MyCustomerNotes", "Customer"},
                                        {"CustomerImages", "CustomerCode"}})
        db.execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?").arg(table, column), {code, old});
}
