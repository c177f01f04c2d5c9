/*
 * Loads the dashboard's customer into editable fields, and writes them back or deletes him. The
 * row as last read, m_stored, is the reference for all of it: it supplies the code to update
 * under, tells whether he may be deleted, and when empty turns saving into a no-op. After a save
 * the dashboard is told of the code and shows its card pane.
 */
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
    // A code that isCustomerCode rejects still passes if it is the one he already has, so his
    // other fields can be saved without renumbering him.
    if (m_code.trimmed().isEmpty() || (!isCustomerCode(code) && code != m_stored.number("Code"))) {
        Messages::showFailure(tr("رقم الزبون يجب أن يكون عدداً صحيحاً أكبر من صفر."));
        return;
    }

    const double old = m_stored.number("Code");
    CustomerChange changed = CustomerChange::Done;
    const bool written = tryWrite(tr("تعذّر حفظ بيانات الزبون."), [&] {
        // With no warehouse picked, he keeps the one that the list does not have.
        changed = changeCustomer(database(), old,
                                 {{"Code", code},
                                  {"Name", typedText(m_name)},
                                  {"Telephone", typedText(m_telephone)},
                                  {"Address", typedText(m_address)},
                                  {"WareHouse", m_warehouses.current().value("Code")}});
    });
    // The failed write has its own message, and `changed` still holds its initial Done here, so
    // going on would report a success.
    if (!written)
        return;
    if (changed == CustomerChange::CodeTaken) {
        Messages::showFailure(tr("هذا الرقم مستعمل لزبون آخر."));
    } else if (changed == CustomerChange::Gone) {
        Messages::showFailure(tr("لم يعد هذا الزبون محفوظاً على الجهاز."));
    } else if (changed == CustomerChange::Nameless) {
        Messages::showFailure(tr("أدخل اسم الزبون."));
    } else {
        // Renumbering comes before customerEdited, and is skipped when the code stayed the same.
        if (code != old)
            renumberCustomer(old, code);
        auto *dashboard = hostAs<CustomerHost>();
        dashboard->customerEdited(code);
        dashboard->showPane(CustomerHost::CardPane);
    }
}

void EditCustomersView::remove()
{
    const auto erase = [this] { deleteCustomer(database(), m_stored.number("Code")); };
    if (isFromServer() && tryWrite(tr("تعذّر حذف الزبون."), erase))
        hostAs<CustomerHost>()->Fire();
}

void EditCustomersView::customerRenumbered()
{
    // What he has typed stays, but is saved onto him under his new code, not onto whoever took the old one.
    const QString old = m_stored.text("Code");
    tryRead([this] {
        if (const auto *dashboard = hostAs<CustomerHost>())
            m_stored = customerRow(database(), dashboard->customerCode());
    });
    // Only an untouched box follows the new code: if 12 became 15, a box reading "12" turns to
    // "15", while a typed "99" stays.
    if (m_code == old)
        m_code = m_stored.text("Code");
    emit formChanged();
}

void EditCustomersView::activate()
{
    // Emptied first, so that a failed read leaves no earlier customer behind for save or remove to
    // act on.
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
    // Comes after both reads, as it looks for his warehouse among the rows just set.
    m_warehouses.choose("Code", m_stored.number("WareHouse"));
    emit formChanged();
}
