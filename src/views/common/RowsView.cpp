#include "RowsView.h"

#include "CustomerHost.h"
#include "Numbers.h"

void RowsView::reload()
{
    tryRead([this] { m_rows.setRows(read()); });
}

double RowsView::dashboardCustomer() const
{
    const auto *dashboard = hostAs<CustomerHost>();
    return dashboard ? dashboard->customerCode() : unsetNumber;
}
