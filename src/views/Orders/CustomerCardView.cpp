/*
 * Shows one customer's row and passes the wish to edit him or see his map to the dashboard that
 * hosts the pane. activate() takes the code from that CustomerHost and reads the row; without such
 * a host the methods do nothing.
 */
#include "CustomerCardView.h"

#include "CustomerHost.h"
#include "CustomerRows.h"
#include "Database.h"
#include "Numbers.h"

QString CustomerCardView::mobile() const
{
    // Only the new-customer form asks for one; the other writers store 0.
    const QString number = m_customer.text("Mobile");
    return number == u"0" ? QString() : number;
}

void CustomerCardView::edit()
{
    if (auto *dashboard = hostAs<CustomerHost>())
        dashboard->showPane(CustomerHost::EditPane);
}

void CustomerCardView::showMap()
{
    if (auto *dashboard = hostAs<CustomerHost>())
        dashboard->showPane(CustomerHost::MapPane);
}

void CustomerCardView::activate()
{
    const auto *dashboard = hostAs<CustomerHost>();
    if (!dashboard)
        return;
    // Set before the read, so the card can show the code even when the customer's row is missing
    // or unreadable.
    m_code = numberText(dashboard->customerCode());
    tryRead([&] {
        if (const Row found = customerRow(database(), dashboard->customerCode()); !found.isEmpty()) {
            m_customer = found;
            m_canEdit = true;
        } else {
            m_customer.set("Name", {});
            m_customer.set("Telephone", {});
        }
    });
    emit changed();
}
