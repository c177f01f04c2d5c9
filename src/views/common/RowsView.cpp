#include "RowsView.h"

#include "CustomerHost.h"
#include "Numbers.h"

void RowsView::toggle(int row)
{
    Row values = m_rows.at(row);
    values.set("Checked", !isTicked(values));
    m_rows.setRow(row, values);
}

void RowsView::reload()
{
    tryRead([this] { m_rows.setRows(read()); });
}

double RowsView::dashboardCustomer() const
{
    const auto *dashboard = hostAs<CustomerHost>();
    return dashboard ? dashboard->customerCode() : unsetNumber;
}
